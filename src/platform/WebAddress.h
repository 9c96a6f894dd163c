// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

namespace platform {

// An address the program may fetch or hand to a browser: a valid http or
// https address with a host. Anything else (file:, javascript:, data:, a
// bare path) is refused wherever an address comes from a feed, a file or a
// server.
bool isWebAddress(const QUrl& url);

// The address rule for what feed text may link to or have a page load.
// Each answer is the address in its fully encoded form, so that what a
// browser reads is what was checked; an empty text means "no address".

// An http or https address with a host. A relative address (no scheme, or
// "//host/...") is resolved against `base` first. Tabs and line breaks
// anywhere and blanks at either end are left out first, as browsers do.
QString webAddress(const QString& written, const QUrl& base);

// What a link may lead to: a web address as above, or a mailto address,
// which is taken as written and never resolved.
QString linkAddress(const QString& written, const QUrl& base);

} // namespace platform
