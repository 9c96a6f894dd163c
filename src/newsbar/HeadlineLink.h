// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

#include <optional>

// The address a headline's link may be opened at. Links come from the
// network, and handing an arbitrary text to the desktop could start a local
// program, so only http and https addresses with a host are accepted; the
// blanks and line ends around the text are dropped. Anything else gives none.
std::optional<QUrl> webAddressOf(const QString& link);
