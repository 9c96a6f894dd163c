// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings dialog's feed list as a daily reader uses it: titles and
// failures beside the addresses, the Delete and Enter keys, and typing
// mistakes forgiven.

#include "WindowsTestSupport.h"

#include "support/ToolTipText.h"
#include "windows/FeedRows.h"
#include "windows/frmSettings.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <map>

using namespace windowstest;
using testsupport::textShownByToolTip;

namespace {

// Each test builds its own collection from these three addresses, and they double as the expected
// order of the rows.
const QStringList ThreeFeeds{QStringLiteral("http://one.example/rss"), QStringLiteral("http://two.example/rss"),
                             QStringLiteral("http://three.example/rss")};

// Answers as the reader would, from a fixed table; a location it does not
// hold has no channel and no failure.
windows::FeedStatusLookup fixedStatuses(std::map<QString, windows::FeedStatus> known)
{
    // The table is moved into the lambda, so the lookup owns it. The lookup answers one status per
    // asked location, in the order asked.
    return [known = std::move(known)](const QStringList& locations) {
        QList<windows::FeedStatus> statuses;
        for (const QString& location : locations) {
            const auto found = known.find(location);
            statuses.append(found == known.end() ? windows::FeedStatus{} : found->second);
        }
        return statuses;
    };
}

QTreeWidgetItem* row(frmSettings& dialog, int index)
{
    // QTreeWidget gives a null item for an index out of range; callers dereference the result, so
    // the row must exist.
    return dialog.lvwURLs()->topLevelItem(index);
}

} // namespace

// Removing the chosen row used to let the list choose its neighbour, whose
// address then stood in the box: editing and saving it added a near-copy.
TEST(FeedList, DeletingARowEmptiesTheBoxAndChoosesNoNeighbour)
{
    // Pairs a trace name with one way of deleting, so the same checks run for the button and for
    // the key.
    struct Way {
        const char* name;
        std::function<void(frmSettings&)> remove;
    };
    const Way ways[] = {
        {"Delete Feed", [](frmSettings& open) { open.cmdDelete()->click(); }},
        {"Delete key", [](frmSettings& open) { pressKey(open.lvwURLs(), Qt::Key_Delete); }},
    };
    for (const Way& way : ways) {
        // Every position is tried (first, middle, last), so a neighbour exists on at least one
        // side each time.
        for (int chosen = 0; chosen < ThreeFeeds.size(); ++chosen) {
            SCOPED_TRACE(std::string(way.name) + ", row " + std::to_string(chosen));
            frmSettings dialog;
            auto locations = locationsOf(ThreeFeeds);
            const bool confirmed = showSettingsWith(dialog, locations, [&](frmSettings& open) {
                clickRow(open.lvwURLs(), chosen);
                way.remove(open);
                // The list expected after the deletion; for chosen = 1 it is one.example and
                // three.example.
                QStringList left = ThreeFeeds;
                left.removeAt(chosen);
                EXPECT_EQ(open.listedLocations(), left);
                // Box empty and locked, nothing selected, Save off: no neighbour's address is left
                // standing to be edited and saved.
                EXPECT_TRUE(open.txtUrl()->text().isEmpty());
                EXPECT_TRUE(open.txtUrl()->isReadOnly());
                EXPECT_TRUE(open.lvwURLs()->selectedItems().isEmpty());
                EXPECT_FALSE(open.cmdSave()->isEnabled());

                // The second deletion runs with no row chosen.
                way.remove(open);
                EXPECT_EQ(open.listedLocations(), left) << "a second press deletes nothing";
                // Pressing OK closes the dialog, so showSettingsWith does not reject it and the
                // deletion reaches `locations`.
                open.cmdOK()->click();
            });
            EXPECT_TRUE(confirmed);
            QStringList left = ThreeFeeds;
            left.removeAt(chosen);
            EXPECT_EQ(textsOf(locations), left);
        }
    }
}

TEST(FeedList, DeleteKeyWithNoRowChosenChangesNothing)
{
    frmSettings dialog;
    auto locations = locationsOf(ThreeFeeds);
    showSettingsWith(dialog, locations, [](frmSettings& open) {
        pressKey(open.lvwURLs(), Qt::Key_Delete);
        EXPECT_EQ(open.listedLocations(), ThreeFeeds);
        // With the list as it was opened, OK stays disabled.
        EXPECT_FALSE(open.cmdOK()->isEnabled());
    });
}

// Enter in the box while an address is edited saves it; the dialog stays
// open. Only in the locked box does Enter press OK.
TEST(FeedList, EnterInTheAddressBoxSavesTheAddressAndLeavesTheDialogOpen)
{
    // Both the main Return key and the keypad Enter key are tried.
    for (const int enter : {Qt::Key_Return, Qt::Key_Enter}) {
        SCOPED_TRACE(enter == Qt::Key_Return ? "Return" : "keypad Enter");
        frmSettings dialog;
        auto locations = locationsOf(ThreeFeeds);
        const bool confirmed = showSettingsWith(dialog, locations, [&](frmSettings& open) {
            open.cmdNew()->click();
            typeText(open.txtUrl(), QStringLiteral("http://four.example/rss"));
            pressKey(open.txtUrl(), enter);
            EXPECT_TRUE(open.isVisible());
            // New followed by Enter appends the typed address as the fourth row (index 3) and
            // locks the box again.
            EXPECT_EQ(open.listedLocations().value(3), "http://four.example/rss");
            EXPECT_TRUE(open.txtUrl()->isReadOnly());

            clickRow(open.lvwURLs(), 0);
            // Clicking row 0 puts its address in the box; selecting all makes the typing replace
            // it rather than extend it.
            open.txtUrl()->selectAll();
            typeText(open.txtUrl(), QStringLiteral("http://first.example/rss"));
            pressKey(open.txtUrl(), enter);
            EXPECT_TRUE(open.isVisible());
            EXPECT_EQ(open.listedLocations().value(0), "http://first.example/rss");

            // The box is locked now, so this Enter reaches OK and closes the dialog; that is why
            // `confirmed` is true.
            pressKey(open.txtUrl(), enter);
            EXPECT_FALSE(open.isVisible()) << "the locked box passes Enter on to OK";
        });
        EXPECT_TRUE(confirmed);
        EXPECT_EQ(textsOf(locations), (QStringList{"http://first.example/rss", ThreeFeeds[1], ThreeFeeds[2],
                                                   "http://four.example/rss"}));
    }
}

TEST(FeedList, TypedAddressesLoseTheirBlanksAndAHostNameGetsAWebScheme)
{
    // A folder named like a host, holding a feed: a path to it stays a path.
    QTemporaryDir folder;
    // The folder `feeds.example.org` holding rss.xml becomes the current directory, so the last
    // case names an existing relative path that must stay unchanged. The old current directory is
    // restored at the end.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("feeds.example.org")));
    QFile local(folder.filePath(QStringLiteral("feeds.example.org/rss.xml")));
    ASSERT_TRUE(local.open(QIODevice::WriteOnly));
    local.close();
    const QString wasCurrent = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(folder.path()));

    const std::pair<QString, QString> cases[] = {
        {"  http://spaced.example/rss \t", "http://spaced.example/rss"},
        {"example.org/feed", "http://example.org/feed"},
        {" News.Example.ORG/rss.xml ", "http://News.Example.ORG/rss.xml"},
        {"127.0.0.1:8721/news.xml", "http://127.0.0.1:8721/news.xml"},
        {"localhost:8080/x", "http://localhost:8080/x"},
        {"example.org:8080", "http://example.org:8080"},
        {"https://secure.example/rss", "https://secure.example/rss"},
        {"file:///home/me/feed.xml", "file:///home/me/feed.xml"},
        {"/home/me/feed.xml", "/home/me/feed.xml"},
        {"C:\\feeds\\three.xml", "C:\\feeds\\three.xml"},
        {"feed.xml", "feed.xml"},
        {"feeds/news.xml", "feeds/news.xml"},
        {"feeds.example.org/rss.xml", "feeds.example.org/rss.xml"},
    };
    for (const auto& [typed, saved] : cases) {
        SCOPED_TRACE(typed.toStdString());
        frmSettings dialog;
        model::LocationCollection locations;
        // A fresh dialog and an empty collection per case, so the list holds only the saved row.
        showSettingsWith(dialog, locations, [&](frmSettings& open) {
            open.cmdNew()->click();
            typeText(open.txtUrl(), typed);
            open.cmdSave()->click();
            EXPECT_EQ(open.listedLocations(), QStringList{saved});
        });
    }
    QDir::setCurrent(wasCurrent);
}

TEST(FeedList, AnAddressAlreadyListedIsFoundAfterItsTypingMistakesAreMended)
{
    frmSettings dialog;
    auto locations = locationsOf(ThreeFeeds);
    showSettingsWith(dialog, locations, [](frmSettings& open) {
        open.cmdNew()->click();
        typeText(open.txtUrl(), QStringLiteral(" two.example/rss "));
        open.cmdSave()->click();
        EXPECT_EQ(open.listedLocations(), ThreeFeeds);
        EXPECT_EQ(open.lvwURLs()->selectedItems().value(0), open.lvwURLs()->topLevelItem(1));
        EXPECT_FALSE(open.lblNote()->text().isEmpty());
    });
}

TEST(FeedList, EachFeedShowsItsChannelTitleAndAFailedOneIsMarkedWithItsError)
{
    // Markup and an entity in the error: the tooltip must show these characters literally rather
    // than render them.
    const QString error = QStringLiteral("HTTP 404 <b>Not Found</b> &amp; gone");
    frmSettings dialog;
    // Row 0 has a title only, row 1 a title and an error, and row 2 an error only. The fourth
    // address is used later when row 1 is rewritten.
    dialog.setFeedStatusLookup(fixedStatuses({
        {ThreeFeeds[0], {QStringLiteral("One & Only News"), {}}},
        {ThreeFeeds[1], {QStringLiteral("Kept From Before"), error}},
        {ThreeFeeds[2], {{}, QStringLiteral("Host not found")}},
        {QStringLiteral("http://four.example/rss"), {QStringLiteral("Fourth"), {}}},
    }));
    auto locations = locationsOf(ThreeFeeds);
    showSettingsWith(dialog, locations, [&](frmSettings& open) {
        QTreeWidget* list = open.lvwURLs();
        ASSERT_EQ(list->columnCount(), 2);
        EXPECT_EQ(list->headerItem()->text(windows::LocationColumn), "URL");

        EXPECT_EQ(row(open, 0)->text(windows::TitleColumn), "One & Only News");
        // Without an error, the location cell gets neither an icon nor a tooltip.
        EXPECT_TRUE(row(open, 0)->icon(windows::LocationColumn).isNull());
        EXPECT_TRUE(row(open, 0)->toolTip(windows::LocationColumn).isEmpty());

        EXPECT_EQ(row(open, 1)->text(windows::TitleColumn), "Kept From Before");
        EXPECT_FALSE(row(open, 1)->icon(windows::LocationColumn).isNull());
        // The error tooltip is on both columns, not only the marked location cell.
        for (const int column : {windows::LocationColumn, windows::TitleColumn}) {
            const QString shown = textShownByToolTip(row(open, 1)->toolTip(column));
            EXPECT_TRUE(shown.contains(error)) << "the error as written: " << shown.toStdString();
        }
        EXPECT_TRUE(textShownByToolTip(row(open, 2)->toolTip(windows::LocationColumn)).contains("Host not found"));
        // Without a title, the title cell stays empty.
        EXPECT_TRUE(row(open, 2)->text(windows::TitleColumn).isEmpty());

        EXPECT_GE(list->columnWidth(windows::TitleColumn),
                  list->fontMetrics().horizontalAdvance(QStringLiteral("One & Only News")))
            << "the title column fits its widest title";

        // A row saved with another address shows what is known of that one.
        clickRow(list, 1);
        // Saving row 1 with the fourth address asks the lookup again: the title becomes "Fourth",
        // and the old error's icon and tooltip go.
        open.txtUrl()->selectAll();
        typeText(open.txtUrl(), QStringLiteral("http://four.example/rss"));
        open.cmdSave()->click();
        EXPECT_EQ(row(open, 1)->text(windows::TitleColumn), "Fourth");
        EXPECT_TRUE(row(open, 1)->icon(windows::LocationColumn).isNull());
        EXPECT_TRUE(row(open, 1)->toolTip(windows::LocationColumn).isEmpty());
    });
}

TEST(FeedList, TheModelessListAsksForTitlesToo)
{
    frmSettings dialog;
    // Only the third address is known to the lookup.
    dialog.setFeedStatusLookup(fixedStatuses({{ThreeFeeds[2], {QStringLiteral("Third"), {}}}}));
    dialog.OpenModeless(ThreeFeeds);
    EXPECT_EQ(row(dialog, 2)->text(windows::TitleColumn), "Third");
    // The proposed address is not in the table, so its new fourth row gets an empty title.
    dialog.ProposeLocation(ThreeFeeds[2] + "/more");
    dialog.cmdSave()->click();
    EXPECT_EQ(dialog.listedLocations().size(), 4);
    EXPECT_TRUE(row(dialog, 3)->text(windows::TitleColumn).isEmpty());
    // The modeless dialog is hidden at the end; no event loop has run to close it.
    dialog.hide();
}
