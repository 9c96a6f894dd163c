// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/TerminalText.h"

namespace cli {
namespace {

bool isControl(char16_t c)
{
    return (c < 0x20 && c != u'\t' && c != u'\n') || (c >= 0x7F && c <= 0x9F);
}

bool startsLineBreak(const QString& text, qsizetype i)
{
    return text.at(i) == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n';
}

QString hexCode(char16_t c)
{
    return QString::number(c, 16).rightJustified(2, u'0');
}

// The text with every control character (and, if asked, every backslash)
// replaced by what `escape` makes of it; the common case of nothing to
// replace costs one scan and no copy.
template <typename Escape>
QString replaceControls(const QString& text, bool backslashToo, Escape escape)
{
    QString out;
    qsizetype copied = 0;  // text before this index is in `out` already
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        const bool replace = (isControl(c) && !startsLineBreak(text, i)) || (backslashToo && c == u'\\');
        if (!replace)
            continue;
        if (out.isNull())
            out.reserve(text.size() + 16);
        out.append(QStringView(text).sliced(copied, i - copied)).append(escape(c));
        copied = i + 1;
    }
    if (out.isNull())
        return text;
    return out.append(QStringView(text).sliced(copied));
}

} // namespace

QString terminalText(const QString& text)
{
    return replaceControls(text, true, [](char16_t c) {
        return c == u'\\' ? QStringLiteral("\\\\") : QStringLiteral("\\x") + hexCode(c);
    });
}

QString terminalXml(const QString& document)
{
    return replaceControls(document, false,
                           [](char16_t c) { return QStringLiteral("&#x") + hexCode(c) + u';'; });
}

} // namespace cli
