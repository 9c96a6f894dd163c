#include "model/Dialects.h"

#include "platform/ProgramFolder.h"
#include "platform/XmlDocument.h"

#include <array>
#include <utility>

namespace model {

QString styleSheetForRoot(const QString& rootName)
{
    static const std::array<std::pair<QLatin1String, QLatin1String>, 4> dialects{{
        {QLatin1String("rss"), QLatin1String("rss091.xsl")},
        {QLatin1String("scriptingNews"), QLatin1String("scriptingNews2.xsl")},
        {QLatin1String("rdf:RDF"), QLatin1String("rdf.xsl")},
        {QLatin1String("moreovernews"), QLatin1String("moreover.xsl")},
    }};
    for (const auto& [root, sheet] : dialects) {
        if (rootName == root)
            return sheet;
    }
    return {};
}

void normaliseFeed(const platform::XmlNode& root, platform::XmlDocument& output)
{
    const QString sheetName = styleSheetForRoot(root.nodeName());
    if (sheetName.isEmpty())
        return;
    platform::XmlDocument styleSheet;
    styleSheet.setAsync(false);
    if (!styleSheet.loadFile(platform::besideProgram(QStringLiteral("xsl/") + sheetName)))
        return;
    root.ownerDocument()->transformNodeToObject(styleSheet, output);
}

} // namespace model
