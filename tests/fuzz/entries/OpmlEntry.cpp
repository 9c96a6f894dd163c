// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzCheck.h"
#include "ScratchFile.h"
#include "TargetEntries.h"
#include "model/LocationKey.h"
#include "model/OpmlImport.h"

#include <QSet>
#include <QUrl>

namespace fuzzentry {
namespace {

// The one location already held: the import is given it, so an entry for it in the file must not
// come back as added, and the duplicate check below starts from its key.
const QString heldLocation = QStringLiteral("http://feed.example.com/held.xml");

bool isWebAddress(const QString& address)
{
    const QString scheme = QUrl(address).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

void expectAddedAreNewWebAddresses(const model::OpmlImport& imported)
{
    QSet<QString> seen{model::locationKey(heldLocation)};
    // Addresses are compared by location key, not by text, so two spellings with the same key
    // count as the same feed.
    for (const QString& address : imported.added) {
        expect(isWebAddress(address), "only http and https addresses are added");
        expect(!seen.contains(model::locationKey(address)), "no address is added twice");
        seen.insert(model::locationKey(address));
    }
}

} // namespace

void opmlImport(const std::uint8_t* data, std::size_t size)
{
    // The import reads only from a file.
    const QString path = writeScratchFile(QStringLiteral("feeds.opml"), data, size);
    // The file holds any bytes, so the import may refuse it; either way it must report something
    // to the user.
    const model::OpmlImport imported = model::importOpmlFile(path, {heldLocation});
    expect(!imported.summary().isEmpty(), "an import always has a line for the user");
    // A refused import must leave both lists empty and carry a nonzero error number.
    if (!imported.ok) {
        expect(imported.added.isEmpty() && imported.skipped.isEmpty(),
               "a refused file adds and skips nothing");
        expect(imported.errorNumber != 0, "a refused file says why");
        return;
    }
    expectAddedAreNewWebAddresses(imported);
}

} // namespace fuzzentry
