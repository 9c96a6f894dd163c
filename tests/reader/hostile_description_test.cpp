// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feed HTML written as a hostile feed author would, shown the way a user
// sees it: chosen in the reader's tree, in the embedded browser or in the
// default browser's page file. Each attack reaches the page defused.

#include "ReaderTestSupport.h"

#include "platform/Folders.h"
#include "reader/NewsPageDisplay.h"
#include "support/TestFiles.h"
#include "support/WebProbe.h"

#include <QSignalSpy>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

using namespace readertest;

namespace {

// Long enough for a stray request to show itself.
constexpr int kSettleMs = 800;

// One item of the hostile feed. The title and link are plain text. The description holds raw
// markup, which feedOf escapes so that the feed carries it as text for the reader to decode back
// into HTML.
struct FeedItem {
    QString title;
    QString link;
    QString description;  // HTML, escaped into the feed here
};

// Builds an RSS 2.0 channel titled "Hostile News" whose link is channelLink. Item titles go in
// unescaped, so they must stay plain words; links and descriptions are HTML-escaped.
QByteArray feedOf(const QString& channelLink, const QList<FeedItem>& items)
{
    QString xml = QStringLiteral("<?xml version=\"1.0\"?><rss version=\"2.0\"><channel>"
                                 "<title>Hostile News</title><link>%1</link><description>d</description>")
                      .arg(channelLink);
    // The three-argument arg fills %1, %2 and %3 in one pass, so a percent sign inside an escaped
    // description is never taken as a further placeholder.
    for (const FeedItem& item : items)
        xml += QStringLiteral("<item><title>%1</title><link>%2</link><description>%3</description></item>")
                   .arg(item.title, item.link.toHtmlEscaped(), item.description.toHtmlEscaped());
    return (xml + QStringLiteral("</channel></rss>")).toUtf8();
}

class HostileDescriptionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { testsupport::useTemporaryUserData(); }

    void SetUp() override
    {
        f.folders = platform::Folders(QStringLiteral(HEADLINER_PROGRAM_DIR), f.programFolder());
        f.server.serve("/seen.png", testsupport::pngPicture(), "image/png");
        f.server.serve("/odd/story.html", "<html><head><title>Story</title></head><body>story</body></html>",
                       "text/html");
        // Each item carries one attack: a refresh meta pointing at /refreshed, an iframe srcdoc
        // asking for /p beside a plain picture of /seen.png, a style block with class and style
        // attributes, and relative links. Neither /refreshed nor /p is served here; only the
        // requests for them are counted.
        const QList<FeedItem> items{
            {"Refresh", "http://news.example/1",
             QStringLiteral("<meta http-equiv=\"refresh\" content=\"0;url=%1\">Refreshing words")
                 .arg(f.server.urlText("/refreshed"))},
            {"Frame", "http://news.example/2",
             QStringLiteral("<iframe srcdoc=\"<img src=%1>\"></iframe><img src=\"%2\">Framed words")
                 .arg(f.server.urlText("/p"), f.server.urlText("/seen.png"))},
            {"Styled", "http://news.example/3",
             "<style>body { display: none } .cover { position: fixed }</style>"
             "<div class=\"cover\" style=\"position: fixed; top: 0\">Styled words</div>"},
            {"Relative", "/odd/2.html", "<a href=\"story.html\">story</a>"},
        };
        // The channel link /feed/ is the base for relative item links. "/odd/2.html" becomes the
        // server's /odd/2.html, and that item's "story.html" then becomes /odd/story.html.
        f.server.serve("/feed.xml", feedOf(f.server.urlText("/feed/"), items), "text/xml");
        f.storeLocations({f.server.urlText("/feed.xml")});
    }
    // Chooses the node in the embedded browser and waits for its page.
    void showEmbedded(frmMain& reader, const QString& node)
    {
        clickNode(reader, node);
        ASSERT_NE(reader.pageDisplay(), nullptr);
        // The spy is made after the click, so this waits for a pagePlaced that arrives later from
        // the event loop. The 15 seconds leave room for the template's first load.
        QSignalSpy placed(&reader.pageDisplay()->builtIn(), &reader::BuiltInBrowser::pagePlaced);
        ASSERT_TRUE(placed.wait(15000));
    }

    QVariant eval(frmMain& reader, const QString& script)
    {
        return testsupport::evaluate(pageView(reader)->page(), script);
    }

    ReaderFixture f;
};

TEST_F(HostileDescriptionTest, RefreshNeverReachesTheDefaultBrowsersPage)
{
    frmMain& reader = f.load();
    // Mode 1 writes each page to templates/tmp.htm in the program folder and hands that file to
    // the recording default browser.
    reader.setBrowserMode(1);
    const QString pageFile = f.programFolder() + "/templates/tmp.htm";

    // The channel node is checked as well, since its page carries every item's description.
    for (const char* node : {"Refresh", "Hostile News"}) {
        SCOPED_TRACE(node);
        clickNode(reader, node);
        ASSERT_EQ(f.browser.opened.last(), QUrl::fromLocalFile(pageFile));
        const QByteArray page = testsupport::readFile(pageFile);
        EXPECT_TRUE(page.contains("Refreshing words")) << page.toStdString();
        // Only lowercase "refresh" is searched, so the visible "Refreshing words" and the
        // "Refresh" title do not trip the check; only the meta tag could.
        EXPECT_FALSE(page.contains("refresh")) << page.toStdString();
        EXPECT_FALSE(page.contains("/refreshed")) << page.toStdString();
    }
}

TEST_F(HostileDescriptionTest, FramedDocumentRequestsNothing)
{
    frmMain& reader = f.load();
    showEmbedded(reader, "Frame");
    // The picture beside the frame is fetched: requests from this page are seen.
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.server.requestCount("/seen.png") > 0; }, 5000));
    // Once the picture proves that requests arrive, this further pause gives a late request for /p
    // time to show up.
    QTest::qWait(kSettleMs);
    EXPECT_EQ(f.server.requestCount("/p"), 0);
    EXPECT_EQ(eval(reader, "document.querySelectorAll('iframe').length").toInt(), 0);
    EXPECT_TRUE(pageBody(reader).contains("Framed words"));
}

TEST_F(HostileDescriptionTest, StyleBlockRestylesNothing)
{
    frmMain& reader = f.load();
    for (const char* node : {"Styled", "Hostile News"}) {
        SCOPED_TRACE(node);
        showEmbedded(reader, node);
        // No style element, style attribute or class attribute may remain in the body. The display
        // check that follows shows that body { display: none } never applied.
        EXPECT_EQ(eval(reader, "document.body.querySelectorAll('style, [style], [class]').length").toInt(), 0);
        EXPECT_EQ(eval(reader, "getComputedStyle(document.body).display").toString(), "block");
        EXPECT_TRUE(pageBody(reader).contains("<div>Styled words</div>")) << pageBody(reader).toStdString();
    }
}

TEST_F(HostileDescriptionTest, RelativeLinksLeadWhereTheFeedMeant)
{
    frmMain& reader = f.load();
    showEmbedded(reader, "Relative");
    const QString item = f.server.urlText("/odd/2.html");
    const QString story = f.server.urlText("/odd/story.html");
    // The item link is made absolute against the channel link and shown as its own text, and the
    // description's link is resolved against that item link.
    EXPECT_EQ(pageBody(reader), "Relative<br><a href=\"" + item + "\">" + item + "</a><br><a href=\"" + story
                                    + "\">story</a>");

    ASSERT_TRUE(testsupport::clickElement(pageView(reader), "a[href$=\"story.html\"]"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.server.requestCount("/odd/story.html") == 1; }, 5000));
}

} // namespace
