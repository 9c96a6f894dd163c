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
};

const Dialect* dialectOf(const QString& rootName)
{
    static const std::array<Dialect, 4> dialects{{
        {QLatin1String("rss"), QLatin1String("rss091.xsl"), true},
        {QLatin1String("scriptingNews"), QLatin1String("scriptingNews2.xsl"), false},
        {QLatin1String("rdf:RDF"), QLatin1String("rdf.xsl"), true},
        {QLatin1String("moreovernews"), QLatin1String("moreover.xsl"), false},
    }};
    for (const Dialect& dialect : dialects) {
        if (rootName == dialect.root)
            return &dialect;
    }
    return nullptr;
}

} // namespace

QString styleSheetForRoot(const QString& rootName)
{
    const Dialect* dialect = dialectOf(rootName);
    return dialect ? QString(dialect->styleSheet) : QString();
}

void normaliseFeed(const platform::XmlNode& root, platform::XmlDocument& output)
{
    const Dialect* dialect = dialectOf(root.nodeName());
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
