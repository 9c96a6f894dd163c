#include "FuzzCheck.h"
#include "TargetEntries.h"
#include "model/clsNews.h"
#include "platform/XmlDocument.h"

#include <QByteArray>

namespace fuzzentry {
namespace {

const QString feedLocation = QStringLiteral("http://feed.example.com/fuzz.xml");

} // namespace

void feedLoad(const std::uint8_t* data, std::size_t size)
{
    const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                               static_cast<qsizetype>(size));
    // The fetched document, parsed from memory as a download is, then
    // handed to the model as the fetched root.
    platform::XmlDocument fetched;
    if (!fetched.loadXml(bytes, feedLocation))
        return;

    model::clsNews news;
    const bool loaded = news.LoadChannel(feedLocation, 1, fetched.documentElement());
    if (loaded) {
        expect(news.ChannelCount() == 1, "a loaded channel is in the collection");
        return;
    }
    expect(news.ChannelCount() == 0, "a failed load adds no channel");
}

} // namespace fuzzentry
