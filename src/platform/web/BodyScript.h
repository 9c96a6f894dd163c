// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace platform::web {

// Script that replaces the body of the shown document with `html` and
// evaluates to true, or to false when the document has no body. The text
// goes in as a JSON string literal, so nothing in it can end the literal.
// Meant for QWebEngineScript::ApplicationWorld, which runs while the
// page's own script is off.
QString replaceBodyScript(const QString& html);

} // namespace platform::web
