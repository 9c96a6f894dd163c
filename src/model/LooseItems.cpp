// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/LooseItems.h"

namespace model {

// Items before the first channel are held back until a channel exists; if none appears, they stay
// where they were.
void nestLooseItems(platform::XmlNode root)
{
    platform::XmlNode owner;
    QList<platform::XmlNode> beforeEveryChannel;
    for (platform::XmlNode child : root.childElements()) {
        const QString name = child.localName();
        if (name == QLatin1String("channel")) {
            // Only the first channel takes the held items. Its first child is captured before any
            // insertion, so the items keep their document order ahead of its own.
            if (owner.isNull()) {
                const platform::XmlNode ownFirst = child.firstChild();
                for (const platform::XmlNode& item : beforeEveryChannel)
                    child.insertBefore(item, ownFirst);
            }
            // Each later channel becomes the owner, so the loose items after it are appended to
            // it.
            owner = child;
        } else if (name == QLatin1String("item")) {
            if (owner.isNull())
                beforeEveryChannel.append(child);
            else
                owner.appendChild(child);
        }
    }
}

} // namespace model
