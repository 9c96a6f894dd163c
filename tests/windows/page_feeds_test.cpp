// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// "Save Feed" with the address of a web page instead of its feed: the dialog
// looks at the location over the network and saves a feed the page names.

#include "WindowsTestSupport.h"

#include "platform/desktop/ItemChooser.h"
#include "support/LoopbackServer.h"
#include "windows/frmSettings.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace windowstest;

namespace {

// Picks the item at `answer` of what it is offered; a negative answer
// cancels.
class AnsweringChooser : public platform::desktop::ItemChooser {
public:
    // The answer is kept for every call, so one chooser answers the same way each time it is
    // asked.
    explicit AnsweringChooser(int answer) : answer_(answer) {}
    // Records the offered items, so a test can tell that no choice was asked for when the list
    // stays empty. A negative answer returns an empty string to cancel. QStringList::value also
    // returns an empty string for an index past the end.
    QString chooseItem(const platform::desktop::ItemRequest& request) override
    {
        offered = request.items;
        return answer_ < 0 ? QString() : request.items.value(answer_);
    }
    QStringList offered;

private:
    int answer_;
};

// Wraps the given link elements in the head of a minimal HTML page, so the routes differ only in
// the feeds they name.
QByteArray pageNaming(const QByteArray& links)
{
    return "<!DOCTYPE html><html><head><title>Blog</title>" + links + "</head><body>Hello</body></html>";
}

class SavingAPage : public ::testing::Test {
protected:
    // The routes are: /one names one RSS feed, /two names an RSS and an Atom feed, /none names no
    // feed, and /feed.xml is a feed itself rather than a page. Any other path, such as
    // /missing.xml, is not served.
    void SetUp() override
    {
        server.serve("/one", pageNaming("<link rel=alternate type=application/rss+xml href=/one.xml>"), "text/html");
        server.serve("/two", pageNaming("<link rel=alternate type=application/rss+xml href=/a.xml>"
                                        "<link rel=alternate type=application/atom+xml href=/b.xml>"),
                     "text/html");
        server.serve("/none", pageNaming(""), "text/html");
        server.serve("/feed.xml", "<rss version=\"2.0\"><channel><title>T</title></channel></rss>");
        // The dialog is given the real lookup, so each save goes over the loopback network to the
        // routes above.
        dialog.setPageFeedsLookup(windows::fetchPageFeeds);
    }

    // Turns a route into the full address the server answers on; tests use it both for the typed
    // text and for the saved location they expect.
    QString at(const QString& path) const { return server.urlText(path); }

    // Types `path`'s address, presses "Save Feed" and hands the open dialog
    // to `check`.
    void save(const QString& path, AnsweringChooser& chooser, const std::function<void(frmSettings&)>& check)
    {
        // The chooser is set before the dialog opens, so any choice asked for during the save
        // reaches it.
        dialog.setItemChooser(&chooser);
        // The collection starts empty, so listedLocations() holds only what the save added.
        auto locations = locationsOf({});
        showSettingsWith(dialog, locations, [&](frmSettings& open) {
            open.cmdNew()->click();
            open.txtUrl()->setText(at(path));
            open.cmdSave()->click();
            check(open);
        });
    }

    testsupport::LoopbackServer server;
    frmSettings dialog;
};

// With a single feed named, it is saved in place of the page's address, the box is cleared and the
// chooser is never asked.
TEST_F(SavingAPage, SavesTheOneFeedItNamesInItsPlace)
{
    AnsweringChooser chooser(0);
    save("/one", chooser, [&](frmSettings& open) {
        EXPECT_EQ(open.listedLocations(), QStringList{at("/one.xml")});
        EXPECT_TRUE(open.txtUrl()->text().isEmpty());
        EXPECT_TRUE(chooser.offered.isEmpty()) << "nothing to choose from";
    });
}

TEST_F(SavingAPage, OffersItsFeedsWhenThereAreSeveralAndSavesTheOneChosen)
{
    // Answer 1 picks the second offered item. The offer follows the order of the links in the
    // page, so /b.xml is saved.
    AnsweringChooser chooser(1);
    save("/two", chooser, [&](frmSettings& open) {
        EXPECT_EQ(chooser.offered, (QStringList{at("/a.xml"), at("/b.xml")}));
        EXPECT_EQ(open.listedLocations(), QStringList{at("/b.xml")});
    });
}

TEST_F(SavingAPage, KeepsTheTypedAddressUnsavedWhenNoFeedIsTaken)
{
    struct Case {
        const char* name;
        QString path;
        bool saysWhy;
    };
    // Only a page naming no feed leaves a note; a cancelled choice leaves the note blank. In both
    // cases Save stays on so the user can try again.
    for (const Case& c : {Case{"names no feed", "/none", true}, Case{"choice cancelled", "/two", false}}) {
        SCOPED_TRACE(c.name);
        AnsweringChooser chooser(-1);
        save(c.path, chooser, [&](frmSettings& open) {
            EXPECT_TRUE(open.listedLocations().isEmpty());
            EXPECT_EQ(open.txtUrl()->text(), at(c.path));
            EXPECT_TRUE(open.cmdSave()->isEnabled());
            EXPECT_EQ(!open.lblNote()->text().isEmpty(), c.saysWhy);
        });
    }
}

TEST_F(SavingAPage, AFeedOrALocationThatDoesNotAnswerIsSavedAsTyped)
{
    // /feed.xml answers with a feed rather than a page, and /missing.xml is not served at all;
    // either way the typed address itself is saved.
    for (const QString path : {"/feed.xml", "/missing.xml"}) {
        SCOPED_TRACE(path.toStdString());
        AnsweringChooser chooser(0);
        save(path, chooser, [&](frmSettings& open) {
            EXPECT_EQ(open.listedLocations(), QStringList{at(path)});
        });
    }
}

TEST_F(SavingAPage, SavingAgainWhileTheLookWaitsDoesNothing)
{
    testsupport::Response slow;
    slow.body = pageNaming("<link rel=alternate type=application/rss+xml href=/slow.xml>");
    slow.headers.emplaceBack("Content-Type", "text/html");
    // The reply waits 300 ms, so the timer below fires at 100 ms while the lookup is still
    // pending.
    slow.delayMs = 300;
    server.route("/slow", slow);
    AnsweringChooser chooser(0);
    bool savingWasOff = false;
    // Runs inside the event loop during the pending save. It notes that Save was off, then tries
    // both Enter and a second click on Save.
    QTimer::singleShot(100, &dialog, [&] {
        savingWasOff = !dialog.cmdSave()->isEnabled();
        pressKey(dialog.txtUrl(), Qt::Key_Return);
        dialog.cmdSave()->click();
    });
    save("/slow", chooser, [&](frmSettings& open) {
        EXPECT_TRUE(savingWasOff);
        EXPECT_EQ(open.listedLocations(), QStringList{at("/slow.xml")});
        // One request to /slow shows that neither Enter nor the second click started another
        // lookup.
        EXPECT_EQ(server.requestCount("/slow"), 1);
    });
}

} // namespace
