// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>
#include <QSize>

// The small news picture the bar and the first-run windows show, drawn at
// the size asked for.
QPixmap newsPicture(QSize size);
