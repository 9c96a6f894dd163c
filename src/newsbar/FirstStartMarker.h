// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// True when the file can be opened for reading; any failure counts as absent.
bool FileExists(const QString& path);

// The file whose presence means the program has started before: beside the
// program, or in the per-user data folder when the program folder is read-only
// (the first start is then recognised per user).
QString firstStartMarkerPath();

// Writes the marker: `line` followed by a carriage return and a line feed.
// A marker that cannot be written is let go; the next start is then a first
// start again.
void writeFirstStartMarker(const QString& line);
