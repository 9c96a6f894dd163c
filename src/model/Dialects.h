// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/XmlNode.h"

#include <QString>

namespace platform {
class XmlDocument;
}

namespace model {

// The style sheet that normalises a feed whose root element is written
// `rootName` (compared exactly, letter case included), or an empty text for a
// root we do not know.
QString styleSheetForRoot(const QString& rootName);

// Transforms the document that owns `root` with its dialect's style sheet
// from the "xsl" folder beside the program into `output`, after moving items
// written beside their channel into it (which changes the document). An unknown root, or
// a sheet that is missing or does not parse, leaves `output` empty.
void normaliseFeed(const platform::XmlNode& root, platform::XmlDocument& output);

} // namespace model
