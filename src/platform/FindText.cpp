// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FindText.h"

#include "platform/PlainText.h"

namespace platform {
namespace {

bool isCombiningMark(QChar c)
{
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

bool isAscii(QStringView text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// Blanks are spaces here as on the screen (a title's line feed reads as
// one), so no phrase holds the line feed that ends a title. ASCII is told
// without a look-up: most text is ASCII, and every node is folded once.
bool isBlank(QChar c)
{
    const char16_t code = c.unicode();
    if (code < 0x80)
        return code <= 0x20 || code == 0x7f;
    return c.isSpace() || c.category() == QChar::Other_Control;
}

// `text` without combining marks, ASCII capitals in lower case, every run
// of blanks one space.
QString collapsed(QStringView text)
{
    QString folded;
    folded.reserve(text.size());
    bool inBlank = false;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80 && isCombiningMark(c))
            continue;
        const bool blank = isBlank(c);
        if (!blank)
            folded.append(c.unicode() >= u'A' && c.unicode() <= u'Z' ? QChar(c.unicode() + 0x20) : c);
        else if (!inBlank)
            folded.append(QLatin1Char(' '));
        inBlank = blank;
    }
    return folded;
}

} // namespace

QString foldedForFind(QStringView text)
{
    // ASCII has no accents to decompose and folds its case alone.
    if (isAscii(text))
        return collapsed(text);
    // Case first: a few capitals (İ) fold to a letter and a mark, which the
    // decomposition then leaves out like any other accent.
    return collapsed(text.toString().toCaseFolded().normalized(QString::NormalizationForm_D));
}

QString findableText(QStringView titleMarkup, QStringView descriptionMarkup)
{
    // A line feed between them, which no folded phrase holds: a phrase never
    // runs from the end of the title into the start of the description.
    return foldedForFind(displayText(titleMarkup, FullTitleLength)) + QLatin1Char('\n')
           + foldedForFind(leadingText(descriptionMarkup, FindDescriptionLength));
}

} // namespace platform
