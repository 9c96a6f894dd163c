#include "FuzzCheck.h"
#include "TargetEntries.h"
#include "platform/XmlPrescan.h"

#include <QByteArray>

namespace fuzzentry {

void xmlPrescan(const std::uint8_t* data, std::size_t size)
{
    const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                               static_cast<qsizetype>(size));
    const platform::Prescan found = platform::prescanXml(bytes);
    expect(found.maxAttributes >= 0, "an attribute count is never negative");
    // Each rewritten reference (&eacute; -> &#233;) is at most a few
    // characters longer than the name it replaces.
    expect(found.rewritten.size() <= 4 * bytes.size(), "rewriting grows the bytes linearly");
}

} // namespace fuzzentry
