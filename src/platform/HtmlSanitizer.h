// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

namespace platform {

// Feed HTML made fit for a news page: parsed by the HTML parser
// (HtmlFragment.h), then written anew from the tree, keeping only the
// elements and attributes of HtmlAllowlist.h. Addresses follow the rules
// of WebAddress.h, relative ones resolved against `base`; an attribute
// whose address fails is left out. Every text is escaped and every
// attribute value quoted, so a browser reads exactly the tree that was
// checked. Linear in the input; an empty input gives an empty output.
QString sanitizeFeedHtml(const QString& html, const QUrl& base);

} // namespace platform
