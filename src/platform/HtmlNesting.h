// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace platform {

// Whether the HTML parser, meeting the start tag of `child` while `parent`
// is the open element, first closes `parent` (its HTML 4 rules: a `div`
// ends a `p`, an `li` ends an `li`). Written HTML that nests such a pair
// would be read back as siblings. The parser itself is asked, once for each
// pair of names.
bool startTagClosesElement(std::string_view parent, std::string_view child);

} // namespace platform
