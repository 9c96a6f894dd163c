// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace platform {

// Forgives the few mistakes feeds commonly make and other readers accept,
// in the bytes of a fetched feed before they are parsed, and only these:
// - white space before the XML declaration (after a UTF-8 byte-order mark,
//   which stays) is removed;
// - the C0 control characters XML 1.0 cannot hold (all but tab, line feed
//   and carriage return) are dropped;
// - an `&` that begins no well-formed character or entity reference becomes
//   "&amp;" (inside CDATA sections, comments and processing instructions a
//   bare `&` is text and stays).
// The last two are made only where a byte below 0x80 is always the ASCII
// character it looks like: UTF-8 and the other ASCII-compatible encodings.
// UTF-16, UTF-32 and the ISO-2022 family are left as they came. One pass;
// a clean feed is read and never copied. Never for the program's own files,
// which are written well-formed and whose faults must show.
void repairFeedMistakes(QByteArray& bytes);

} // namespace platform
