// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

namespace platform {

// How much of a description's plain text a find looks through: enough for
// the summary a feed gives, bounded so that a story the size of a book costs
// no more than a page.
inline constexpr qsizetype FindDescriptionLength = 1000;

// `text` as a find compares it: lower case, accents and other combining
// marks left out ("Café" and "cafe" meet), every run of blanks one space, so that the phrase typed and the
// text searched are folded alike and compared character by character.
QString foldedForFind(QStringView text);

// What a find looks through for an item or a channel: its title and the
// start of its description as they read (markup left out), folded. Made once
// per node, at its first find, so that each phrase costs one pass over the news.
QString findableText(QStringView titleMarkup, QStringView descriptionMarkup);

} // namespace platform
