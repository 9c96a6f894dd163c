// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace platform {

// The HTML parser compares each attribute of a start tag with every one
// before it, so a tag with a hundred thousand attributes takes it minutes.
// This pass reads start tags as that parser does (quoted values, bogus
// attribute text, comments, script and style text) and leaves out every
// attribute after the first `most` of a tag. Linear in the bytes; the bytes
// themselves when no tag has more.
QByteArray withAttributesCapped(const QByteArray& html, int most);

} // namespace platform
