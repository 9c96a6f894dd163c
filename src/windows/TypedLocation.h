// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace windows {

// A location as the user meant it when typing it: without the blanks
// around it, and with "http://" in front when it names no scheme, is no
// existing local file, and starts with a host name followed by a port or a
// path ("example.org/feed", "127.0.0.1:8721/news.xml", "localhost:8080/x").
// A bare name such as "feed.xml" is left alone: it may be a file still to come.
QString typedLocation(const QString& text);

} // namespace windows
