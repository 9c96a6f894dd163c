// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace model {

// `href` resolved against `base` as atom.xsl resolves a link against its
// xml:base: unchanged when it is empty or has a scheme, or when the base has
// none; "//host..." takes the base's scheme, "/path" its scheme and host,
// "?..." its address without query, "#..." without fragment, anything else
// goes after the last "/" of the base's path. Dot segments stay as written.
std::string resolvedAgainstBase(std::string_view href, std::string_view base);

} // namespace model
