// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzCheck.h"
#include "TargetEntries.h"
#include "platform/XmlPrescan.h"

#include <QByteArray>

namespace fuzzentry {

void xmlPrescan(const std::uint8_t* data, std::size_t size)
{
    const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                               static_cast<qsizetype>(size));
    expect(platform::mostAttributesInOneTag(bytes) >= 0, "an attribute count is never negative");

    const QSet<QByteArray> declared = platform::declaredEntityNames(bytes);
    const QByteArray rewritten = platform::withHtmlEntitiesInAttributesAsCharacters(bytes, declared);
    if (rewritten.isEmpty())
        return;
    // A reference of two letters (&ne;) becomes at most &#8800; or so.
    expect(rewritten.size() <= 2 * bytes.size(), "rewriting grows the bytes linearly");
    // Character references leave the tags as they were, so one pass finds
    // every entity: a second one has nothing left to change.
    expect(platform::withHtmlEntitiesInAttributesAsCharacters(rewritten, declared).isEmpty(),
           "one rewriting pass replaces every undeclared HTML entity");
}

} // namespace fuzzentry
