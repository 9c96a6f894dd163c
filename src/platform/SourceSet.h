// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>

namespace platform {

// A `srcset` list ("pic.jpg 2x, big.jpg 800w") with the address of every
// candidate through webAddress (WebAddress.h). A candidate whose address
// fails, or whose descriptors are not a width, density or height, is left
// out; what is left is written as "address descriptors, ...". Empty when
// no candidate passes.
QString checkedSourceSet(const QString& srcset, const QUrl& base);

} // namespace platform
