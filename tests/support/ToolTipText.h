// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace testsupport {

// The text a tooltip shows for `toolTip`: Qt takes it for rich text when
// Qt::mightBeRichText says so and then shows the rendered document,
// otherwise it shows the text as it is.
QString textShownByToolTip(const QString& toolTip);

} // namespace testsupport
