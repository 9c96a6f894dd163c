// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

namespace windows {

// The web search for `phrase`: the fixed result-page address with the phrase
// percent-encoded after "q=", so that "&", "#" or "+" in it are searched for
// rather than read as parts of the address. An empty phrase ends the address
// in "q=".
QString searchAddressText(const QString& phrase);
// The same address as a URL to open.
QUrl searchAddress(const QString& phrase);

} // namespace windows
