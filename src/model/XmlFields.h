// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/XmlNode.h"

#include <QString>

namespace model {

// Copies the text of the first child named `name` into `field`; a missing
// child leaves the field as it was.
void readChildText(const platform::XmlNode& parent, const QString& name, QString& field);

// Appends a new element in the RSS 0.90 namespace to `parent`, with `text`
// as its content (an empty text still gives the element), and returns it.
platform::XmlNode appendRssElement(platform::XmlNode parent, const QString& name,
                                   const QString& text = {});

} // namespace model
