// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace cli {

// Text taken from outside (a feed, a server, a file, the command line) made
// safe to print on a terminal: nothing in it can act as a control sequence.
// C0 control characters other than tab and line feed, DEL and the C1 range
// U+0080..U+009F are written as \xHH (two lower-case hex digits of the
// character's code), and a backslash as \\, so the output reads back
// unambiguously. A carriage return directly before a line feed stays: the
// model's own multi-line texts end their lines that way, and the pair moves
// nothing a reader could be fooled by.
QString terminalText(const QString& text);

// An XML document made safe the same way without changing what it says: the
// same characters become character references (&#xHH;). Backslashes are
// left alone.
QString terminalXml(const QString& document);

} // namespace cli
