// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace model {

// True while the style sheet `fileName` beside the program (in xsl/) is the
// one this program was built with, byte for byte. Feeds whose sheet is the
// shipped one may be read without running it (PlainFeeds.h); an edited or
// missing sheet is always run, so that what it does still holds.
bool isShippedStyleSheet(const QString& fileName);

} // namespace model
