// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/Dialects.h"

#include "model/LooseItems.h"
#include "platform/ProgramFolder.h"
#include "platform/XmlDocument.h"

#include <array>

namespace model {
namespace {

struct Dialect {
    QLatin1String root;
    QLatin1String styleSheet;
    bool itemsBesideChannels;  // items may be written beside the channel instead of inside it
    // Atom is known by its namespace, whatever prefix names it; the sheet
    // tells its namespaces from any other.
    bool anyPrefix;
};

const Dialect* dialectOf(const QString& rootName, const QString& localName)
{
    static const std::array<Dialect, 5> dialects{{
        {QLatin1String("rss"), QLatin1String("rss091.xsl"), true, false},
        {QLatin1String("scriptingNews"), QLatin1String("scriptingNews2.xsl"), false, false},
        {QLatin1String("rdf:RDF"), QLatin1String("rdf.xsl"), true, false},
        {QLatin1String("moreovernews"), QLatin1String("moreover.xsl"), false, false},
        {QLatin1String("feed"), QLatin1String("atom.xsl"), false, true},
    }};
    for (const Dialect& dialect : dialects) {
        if ((dialect.anyPrefix ? localName : rootName) == dialect.root)
            return &dialect;
    }
    return nullptr;
}

} // namespace

QString styleSheetForRoot(const QString& rootName)
{
    const qsizetype colon = rootName.indexOf(QLatin1Char(':'));
    const Dialect* dialect = dialectOf(rootName, colon < 0 ? rootName : rootName.mid(colon + 1));
    return dialect ? QString(dialect->styleSheet) : QString();
}

void normaliseFeed(const platform::XmlNode& root, platform::XmlDocument& output)
{
    const Dialect* dialect = dialectOf(root.nodeName(), root.localName());
    if (!dialect)
        return;
    platform::XmlDocument styleSheet;
    if (!styleSheet.loadFile(platform::besideProgram(QStringLiteral("xsl/") + dialect->styleSheet)))
        return;
    if (dialect->itemsBesideChannels)
        nestLooseItems(root);
    root.ownerDocument()->transformNodeToObject(styleSheet, output);
}

} // namespace model
