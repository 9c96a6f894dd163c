// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/XmlText.h"

#include <QList>
#include <QStringDecoder>

#include <algorithm>

namespace platform {

QualifiedName splitQualifiedName(const QString& qualifiedName)
{
    const QByteArray bytes = qualifiedName.toUtf8();
    const qsizetype colon = bytes.indexOf(':');
    // A position of -1 (no colon) or 0 (a leading colon) keeps the whole name as the local name:
    // ":x" gives prefix "" and local ":x", while "a:b:c" gives prefix "a" and local "b:c".
    if (colon <= 0)
        return {{}, bytes};
    return {bytes.left(colon), bytes.mid(colon + 1)};
}

QString textFromUtf8(std::string_view utf8)
{
    const auto size = static_cast<qsizetype>(utf8.size());
    // Only a leading EF BB BF needs the decoder; QString::fromUtf8 would drop it, and
    // ConvertInitialBom makes the decoder emit it as U+FEFF instead.
    if (!utf8.starts_with("\xEF\xBB\xBF"))
        return QString::fromUtf8(utf8.data(), size);
    QStringDecoder decoder(QStringConverter::Utf8, QStringConverter::Flag::ConvertInitialBom);
    return decoder.decode(QByteArrayView(utf8.data(), size));
}

bool isXmlCharacter(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

QString withXmlCharactersOnly(const QString& text)
{
    // Any surrogate sends the text to the slower pass, where toUcs4 joins each pair into one code
    // point before it is checked.
    const bool allHeld = std::all_of(text.begin(), text.end(), [](QChar c) {
        return !c.isSurrogate() && isXmlCharacter(c.unicode());
    });
    if (allHeld)
        return text;
    QString kept;
    kept.reserve(text.size());
    for (char32_t c : text.toUcs4()) {
        // QChar::fromUcs4, not QString::fromUcs4: a decoder takes U+FEFF at
        // the start of its input for a byte-order mark and drops it.
        if (isXmlCharacter(c))
            kept.append(QChar::fromUcs4(c));
    }
    return kept;
}

} // namespace platform
