// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "newsbar/TickerStory.h"

#include <QByteArray>
#include <QString>

#include <optional>

// The bar's own ticker file: the newest headlines of the user's feeds, written
// by the reader after every rebuild of its news tree in the format the bar
// parses, and read by the bar when no ticker address was built in.
namespace ticker {

// "xml/ticker.dat", beside the day files.
QString localFileName();
// Where the bar reads it: localFileName() in the data folder.
QString localFilePath();

// A text made fit for one ticker line: every control character (line feeds
// and carriage returns included) and line or paragraph separator becomes a
// blank, blanks at either end go, and the text is cut at MaxLineLength
// characters (never inside a surrogate pair) with an ellipsis.
inline constexpr qsizetype MaxLineLength = 250;
QString oneLine(const QString& text);

// The stories as a ticker file: a "STORY n", "HEADLINE text" and "URL link"
// line each, ended by line feeds, UTF-8. Headlines and links pass through
// oneLine; a link is written only when it is an http or https address on one
// line of at most MaxLinkLength characters, and a story whose headline comes
// out empty is dropped.
inline constexpr qsizetype MaxLinkLength = 2048;
QByteArray format(const TickerNews& stories);

// Writes format(stories) to `path` atomically, readable by the user only,
// creating its folder; false when it could not be written (the old file then
// stays).
bool save(const QString& path, const TickerNews& stories);

// The text of the local ticker file, or nothing when it is missing,
// unreadable or larger than `maxBytes`.
std::optional<QString> readLocal(const QString& path, qint64 maxBytes);

} // namespace ticker
