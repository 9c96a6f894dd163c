// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/ItemIdentity.h"
#include "model/clsNewsItem.h"
#include "platform/PlainText.h"

#include <gtest/gtest.h>

namespace {

struct IdentityCase {
    const char* name;
    QString link;
    QString guid;
    QString title;
    QString identity;
};

// A story is named by its link, else its guid, else its channel's location
// with its title; blanks around any of them do not count.
TEST(ItemIdentity, LinkThenGuidThenLocationWithTitle)
{
    const QString location = QStringLiteral("http://feed.example/atom.xml");
    const IdentityCase cases[] = {
        {"link wins", "http://s.example/1", "tag:s,2006:1", "One", "http://s.example/1"},
        {"guid only", "", " tag:s,2006:2 ", "Two", "tag:s,2006:2"},
        {"blank link, guid", "   ", "urn:s:3", "Three", "urn:s:3"},
        {"neither", "", "", " Four ", location + "\nFour"},
        {"blank guid", "", "  ", "Five", location + "\nFive"},
        {"nothing at all", "", "", "", location + "\n"},
    };
    for (const IdentityCase& c : cases) {
        SCOPED_TRACE(c.name);
        model::clsNewsItem item;
        item.setURL(c.link);
        item.setGuid(c.guid);
        item.setTitle(c.title);
        EXPECT_EQ(model::itemIdentity(item, location), c.identity);
    }
}

// A feed may send a guid of any size; the identity the read-state file
// keeps for it is cut as a title is.
TEST(ItemIdentity, AHostileGuidIsCut)
{
    model::clsNewsItem item;
    item.setGuid(QString(1'000'000, QLatin1Char('g')));
    const QString identity = model::itemIdentity(item, QStringLiteral("http://feed.example/"));
    EXPECT_EQ(identity.size(), platform::FullTitleLength);
    EXPECT_TRUE(identity.startsWith(QStringLiteral("gggg")));
}

} // namespace
