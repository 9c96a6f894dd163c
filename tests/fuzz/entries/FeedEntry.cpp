#include "FuzzCheck.h"
#include "TargetEntries.h"
#include "model/NewsError.h"
#include "model/clsNewsChannel.h"

#include <QByteArray>

namespace fuzzentry {
namespace {

const QString feedLocation = QStringLiteral("http://feed.example.com/fuzz.xml");

// Every line break is CR LF and no NUL is left, whatever the parser wrote.
bool recordedAsDescribed(const QString& description)
{
    for (qsizetype i = 0; i < description.size(); ++i) {
        const QChar c = description.at(i);
        if (c == QChar(0))
            return false;
        if (c == u'\r' && (i + 1 == description.size() || description.at(i + 1) != u'\n'))
            return false;
        if (c == u'\n' && (i == 0 || description.at(i - 1) != u'\r'))
            return false;
    }
    return true;
}

} // namespace

void feedLoad(const std::uint8_t* data, std::size_t size)
{
    const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                               static_cast<qsizetype>(size));
    model::clsNewsChannel channel;
    try {
        if (!channel.LoadFromBytes(bytes, feedLocation, 1))
            return;
    } catch (const model::NewsError& error) {
        // The one failure Load may report; anything else escapes and is a finding.
        expect(error.number() != 0 && !error.description().isEmpty(), "a load error says what failed");
        expect(recordedAsDescribed(error.description()),
               "an error description has CR LF line breaks and no NUL");
        return;
    }
    expect(channel.Location() == feedLocation, "a channel is known by its location");
    expect(channel.Index() == 1, "a channel keeps its number");
    std::int32_t number = 0;
    for (const model::clsNewsItem& item : channel)
        expect(item.Path() == channel.Path() + QString::number(++number), "items are numbered in order");
}

} // namespace fuzzentry
