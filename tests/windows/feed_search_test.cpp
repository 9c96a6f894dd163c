// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowsTestSupport.h"

#include "windows/SearchAddress.h"
#include "windows/frmSearch.h"

#include <QLineEdit>
#include <QPushButton>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace windowstest;

namespace {

// Only the tail of the address is compared, so the scheme and host are not checked here. The %25
// sequences of the rls value turn into plain % once decoded.
const QString FixedPart = QStringLiteral("/search?hl=en&lr=&rls=GLHY%257LMIJD%256T1589-75%251YTQJJ%256Top&q=");

} // namespace

TEST(FeedSearch, ThePhraseIsSearchedForAsTyped)
{
    // An empty phrase leaves nothing after q=. A blank becomes %20, not +. The characters &, #, +,
    // = and ? are escaped so they stay inside the phrase. Non-ASCII characters are sent as UTF-8
    // bytes (ü as %C3%BC), and outer blanks are kept.
    const struct {
        QString phrase;
        QString encoded;
    } cases[] = {
        {QString(), QString()},
        {QStringLiteral("world news"), QStringLiteral("world%20news")},
        {QStringLiteral("rss & atom"), QStringLiteral("rss%20%26%20atom")},
        {QStringLiteral("c# feeds"), QStringLiteral("c%23%20feeds")},
        {QStringLiteral("a+b=c?"), QStringLiteral("a%2Bb%3Dc%3F")},
        {QStringLiteral(" nachrichten für alle "), QStringLiteral("%20nachrichten%20f%C3%BCr%20alle%20")},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.phrase.toStdString());
        const QString address = windows::searchAddressText(test.phrase);
        EXPECT_TRUE(address.endsWith(FixedPart + test.encoded)) << address.toStdString();

        const QUrl url = windows::searchAddress(test.phrase);
        ASSERT_TRUE(url.isValid());
        EXPECT_EQ(url.path(), "/search");
        // The text form and the QUrl form must agree once fully encoded.
        EXPECT_EQ(url.toString(QUrl::FullyEncoded), address);
        const QUrlQuery query(url);
        const auto items = query.queryItems(QUrl::FullyDecoded);
        // Exactly four items in the order hl, lr, rls, q: an escaped & or = in the phrase does not
        // split it into extra items.
        ASSERT_EQ(items.size(), 4);
        EXPECT_EQ(items[0], qMakePair(QStringLiteral("hl"), QStringLiteral("en")));
        EXPECT_EQ(items[1], qMakePair(QStringLiteral("lr"), QString()));
        EXPECT_EQ(items[2], qMakePair(QStringLiteral("rls"),
                                      QStringLiteral("GLHY%7LMIJD%6T1589-75%1YTQJJ%6Top")));
        EXPECT_EQ(items[3].first, "q");
        EXPECT_EQ(items[3].second, test.phrase);
    }
}

TEST(FeedSearch, EveryPressOpensAPageAndTheWindowStays)
{
    RecordingBrowser browser;
    frmSearch window(browser);
    window.show();
    window.Text1()->setText(QStringLiteral("space news"));
    // Two presses open two pages with the same address, and the window and its phrase stay as they
    // were.
    window.Command1()->click();
    window.Command1()->click();
    ASSERT_EQ(browser.opened.size(), 2);
    EXPECT_EQ(browser.opened[0], windows::searchAddress(QStringLiteral("space news")));
    EXPECT_EQ(browser.opened[1], browser.opened[0]);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Text1()->text(), "space news");
    EXPECT_EQ(window.windowTitle(), "Search for RSS Feeds");
}

TEST(FeedSearch, EnterInThePhraseBoxSearchesAsTheButtonDoes)
{
    RecordingBrowser browser;
    frmSearch window(browser);
    window.show();
    typeText(window.Text1(), QStringLiteral("rss & atom"));
    // Return and keypad Enter each search once, giving two equal recorded addresses.
    for (const int enter : {Qt::Key_Return, Qt::Key_Enter})
        pressKey(window.Text1(), enter);
    EXPECT_EQ(browser.opened, QList<QUrl>(2, windows::searchAddress(QStringLiteral("rss & atom"))));
    EXPECT_TRUE(window.isVisible());
}
