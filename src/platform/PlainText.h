// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

namespace platform {

// How much of a title is shown where it takes one line (a node of the news
// tree, a headline on the bar), and where it is shown whole (a tooltip).
// Nothing is laid out at the length of whatever a feed sends.
inline constexpr qsizetype ShownTitleLength = 500;
inline constexpr qsizetype FullTitleLength = 4000;

// The text a feed's title shows as: tags and comments left out (the content
// of script and style with them), character references and the HTML named
// references decoded, every run of white space and control characters made
// one space, none at either end. A line-breaking element (br, p, li...)
// separates the words on either side of it. What only looks like markup
// stays as written: "a < b", a "<" whose tag never ends, an unknown "&name;".
//
// At most `maxChars` characters: a longer text is cut to maxChars - 1 and
// ends with an ellipsis. Reading stops soon after that, so the cost follows
// maxChars and not the title's length, unless the title is mostly markup.
QString displayText(QStringView markup, qsizetype maxChars);
// The same; a text that shows as itself comes back shared, not copied.
QString displayText(const QString& markup, qsizetype maxChars);

// The first `count` characters of the text displayText shows, without an
// ellipsis: the start of a description standing in for a missing title.
QString leadingText(QStringView markup, qsizetype count);

// Plain text cut to at most `maxChars` characters as displayText cuts:
// maxChars - 1 of them, blanks at the cut dropped, then an ellipsis. Never
// between the two halves of a surrogate pair.
QString shortened(const QString& text, qsizetype maxChars);

} // namespace platform
