#pragma once

#include <QString>

// True when the file can be opened for reading; any failure counts as absent.
bool FileExists(const QString& path);

// The file beside the program whose presence means the program has started before.
QString firstStartMarkerPath();

// Writes the marker: `line` followed by a carriage return and a line feed.
// A marker that cannot be written is let go; the next start is then a first
// start again.
void writeFirstStartMarker(const QString& line);
