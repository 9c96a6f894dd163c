#include "platform/XmlText.h"

#include <QList>

#include <algorithm>

namespace platform {

QualifiedName splitQualifiedName(const QString& qualifiedName)
{
    const QByteArray bytes = qualifiedName.toUtf8();
    const qsizetype colon = bytes.indexOf(':');
    if (colon <= 0)
        return {{}, bytes};
    return {bytes.left(colon), bytes.mid(colon + 1)};
}

bool isXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

QString withXmlCharactersOnly(const QString& text)
{
    const bool allHeld = std::all_of(text.begin(), text.end(), [](QChar c) {
        return !c.isSurrogate() && isXmlCharacter(c.unicode());
    });
    if (allHeld)
        return text;
    QString kept;
    kept.reserve(text.size());
    for (char32_t c : text.toUcs4()) {
        if (isXmlCharacter(c))
            kept.append(QString::fromUcs4(&c, 1));
    }
    return kept;
}

} // namespace platform
