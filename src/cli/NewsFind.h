// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace model {
class clsNews;
}

namespace cli {

// Leaves in `news` what the reader's find box shows for `phrase`: the items
// whose title or description holds it (letter case and accents aside), every
// item of a channel whose own title holds it, and only the channels left
// with an item or a matching title. Paths stay as the file gave them.
void keepFound(model::clsNews& news, const QString& phrase);

} // namespace cli
