// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/XmlFields.h"

#include "model/Namespaces.h"
#include "platform/XmlDocument.h"

namespace model {

void readChildText(const platform::XmlNode& parent, const QString& name, QString& field)
{
    // The name goes to selectSingleNode as given. A null node when nothing matches leaves the
    // field untouched.
    const platform::XmlNode child = parent.selectSingleNode(name);
    if (child)
        field = child.text();
}

platform::XmlNode appendRssElement(platform::XmlNode parent, const QString& name, const QString& text)
{
    // Every element appended here takes the ns::rss090 namespace, whatever the parent's namespace
    // is.
    return parent.appendTextElement(name, ns::rss090, text);
}

} // namespace model
