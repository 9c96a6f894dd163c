// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/clsNews.h"
#include "support/DesktopDoubles.h"
#include "support/QtPrinting.h"

#include <QString>
#include <QStringList>

#include <functional>

class QAbstractItemView;
class QWidget;
class frmSettings;

namespace windowstest {

using testsupport::RecordingBrowser;

// A press and a release of the left button at `pos` of `widget`.
void clickAt(QWidget* widget, const QPoint& pos);
// Clicks the row `row` (0-based) of a list or report view.
void clickRow(QAbstractItemView* view, int row);
// Key presses as a user makes them: each character typed into `widget`.
void typeText(QWidget* widget, const QString& text);
void pressKey(QWidget* widget, int key);

model::LocationCollection locationsOf(const QStringList& locations);
QStringList textsOf(const model::LocationCollection& locations);

// Runs ShowSettings on `dialog`; `whileOpen` acts on the open dialog. The
// dialog is cancelled afterwards should `whileOpen` have left it open.
bool showSettingsWith(frmSettings& dialog, model::LocationCollection& locations,
                      const std::function<void(frmSettings&)>& whileOpen);

} // namespace windowstest
