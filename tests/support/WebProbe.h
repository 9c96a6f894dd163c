// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

class QWebEnginePage;
class QWebEngineView;

// Helpers for tests that drive the real web engine, headless.
namespace testsupport {

// Points the per-user data and cache folders (and with them the web profile) at a
// temporary folder that lives until the program ends. Call before the
// profile is first used.
void useTemporaryUserData();

// Runs `script` in the page's application world (which runs while the
// page's own script is off) and waits, at most `timeoutMs`, for its value.
QVariant evaluate(QWebEnginePage* page, const QString& script, int timeoutMs = 5000);

// Clicks the middle of the first element matching `selector` with the
// mouse, as a user would. False when there is no such element.
bool clickElement(QWebEngineView* view, const QString& selector);

// A small PNG picture, for pages that must show (or not show) one.
QByteArray pngPicture();

} // namespace testsupport
