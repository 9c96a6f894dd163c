// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace platform::web {

// The Content-Security-Policy meta element every news page carries, the
// template and the page handed to the default browser alike: no script, no
// frames, objects or forms, no base element; pictures, media, fonts and
// styles from http, https and data; inline styles and the page's own style
// sheet allowed. templates/default.htm holds this very text.
QString pagePolicyMetaElement();

} // namespace platform::web
