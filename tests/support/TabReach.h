// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QSet>

class QWidget;

namespace testsupport {

// The controls of `window` the keyboard must reach: shown, enabled and
// made to be used (buttons, fields, lists, combo boxes, spin boxes, links).
QList<QWidget*> keyboardControls(QWidget* window);
// The widgets Tab gives the focus to, from the first control round the
// window and back.
QSet<QWidget*> reachedByTab(QWidget* window);
// Fails the running test for each control of `window` that Tab never reaches.
void expectTabReachesEveryControl(QWidget* window);

} // namespace testsupport
