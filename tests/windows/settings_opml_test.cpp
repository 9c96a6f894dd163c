// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowsTestSupport.h"

#include "platform/desktop/FileChooser.h"
#include "support/TestFiles.h"
#include "support/ToolTipText.h"
#include "windows/frmSettings.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace windowstest;
using platform::desktop::FileRequest;
using testsupport::textShownByToolTip;

namespace {

// Answers every file dialog at once with `answer`, remembering what was asked.
class AnsweringFileChooser : public platform::desktop::FileChooser {
public:
    // Open and save requests go through the same recorder. A test can therefore count every dialog
    // shown, whatever its kind. ChoosingNoFileChangesNothing relies on this to see one request
    // from Import and one from Export.
    QString chooseFileToOpen(const FileRequest& request) override { return answered(request); }
    QString chooseFileToSave(const FileRequest& request) override { return answered(request); }

    // This path is returned to every request. An empty QString stands for a cancelled dialog, as
    // ChoosingNoFileChangesNothing uses it.
    QString answer;
    // Every request is kept in the order it was made. Tests read its filter, parent and
    // defaultSuffix.
    QList<FileRequest> asked;
    // Runs while the "dialog" is open, before it answers.
    std::function<void()> whileOpen;

private:
    // The request is recorded before whileOpen runs, so any choice started from inside the hook
    // shows up as another entry in asked.
    QString answered(const FileRequest& request)
    {
        asked.append(request);
        // whileOpen may clear or replace itself, or delete the dialog that asked. The answer is
        // read afterwards from this chooser, not from the dialog.
        if (whileOpen)
            whileOpen();
        return answer;
    }
};

// Names resolve under the opml folder of the fixtures; for example, "flat.opml" becomes
// fixture("opml/flat.opml").
QString opmlFixture(const QString& name)
{
    return testsupport::fixture(QStringLiteral("opml/") + name);
}

// nested.opml's feeds, in document order.
const QStringList NestedFeeds{QStringLiteral("http://kiln.example.org/rss"),
                              QStringLiteral("http://bells.example.net/rss"),
                              QStringLiteral("http://orchard.example.com/rss"),
                              QStringLiteral("http://bandstand.example.net/rss"),
                              QStringLiteral("http://oddities.example.com/rss")};

// These feeds are listed before each import. The second differs only in case from nested.opml's
// second feed, and the import test expects that feed to be skipped, so the duplicate check ignores
// case.
const QStringList HeldFeeds{QStringLiteral("http://first.example.com/rss"),
                            QStringLiteral("HTTP://BELLS.EXAMPLE.NET/RSS")};

// The chooser is attached and its answer set before the click, because the import asks for the
// file during click().
void importFile(frmSettings& dialog, AnsweringFileChooser& files, const QString& path)
{
    dialog.setFileChooser(&files);
    files.answer = path;
    dialog.cmdImport()->click();
}

} // namespace

// Worked numbers: nested.opml has five feeds, and bells is already held in upper case. Four are
// appended after the two held feeds, in document order, and one is skipped, giving six entries.
// Importing the same file again finds all five already present: 0 added, 5 skipped.
TEST(SettingsOpml, ImportAppendsTheNewFeedsInOrderAndSkipsThoseAlreadyListed)
{
    frmSettings dialog;
    AnsweringFileChooser files;
    auto locations = locationsOf(HeldFeeds);
    showSettingsWith(dialog, locations, [&](frmSettings& open) {
        importFile(open, files, opmlFixture(QStringLiteral("nested.opml")));

        QStringList expected = HeldFeeds;
        for (const QString& feed : NestedFeeds)
            if (feed != QLatin1String("http://bells.example.net/rss"))
                expected.append(feed);
        EXPECT_EQ(open.listedLocations(), expected);
        // The enabled OK button marks the import as a change the user can confirm.
        EXPECT_TRUE(open.cmdOK()->isEnabled());
        EXPECT_EQ(open.lblNote()->text(), "4 added, 1 skipped");
        // The tooltip carries the longer wording of the note's short text.
        EXPECT_EQ(textShownByToolTip(open.lblNote()->toolTip()), "4 feeds added; 1 skipped as already in the list");
        ASSERT_EQ(files.asked.size(), 1);
        EXPECT_EQ(files.asked[0].filter, "OPML files (*.opml *.xml)");
        // The dialog passed to the callback is the parent of the file request.
        EXPECT_EQ(files.asked[0].parent, &open);

        // The same file again adds nothing new.
        open.cmdImport()->click();
        EXPECT_EQ(open.listedLocations(), expected);
        EXPECT_EQ(open.lblNote()->text(), "0 added, 5 skipped");
    });
}

// An empty answer acts as a cancelled file dialog. Import and Export each still ask once, but the
// list, the OK button and the note stay as they were.
TEST(SettingsOpml, ChoosingNoFileChangesNothing)
{
    frmSettings dialog;
    AnsweringFileChooser files;
    auto locations = locationsOf(HeldFeeds);
    showSettingsWith(dialog, locations, [&](frmSettings& open) {
        importFile(open, files, QString());
        open.cmdExport()->click();
        EXPECT_EQ(files.asked.size(), 2);
        EXPECT_EQ(open.listedLocations(), HeldFeeds);
        EXPECT_FALSE(open.cmdOK()->isEnabled());
        EXPECT_TRUE(open.lblNote()->text().isEmpty());
    });
}

// The test runs once pressing OK and once pressing Cancel. flat.opml adds three feeds, none of
// them already held. Only OK writes them back into the caller's locations, and the result of
// showSettingsWith reports which button closed the dialog.
TEST(SettingsOpml, OkKeepsAnImportAndCancelDiscardsIt)
{
    for (const bool pressOk : {true, false}) {
        SCOPED_TRACE(pressOk ? "OK" : "Cancel");
        frmSettings dialog;
        AnsweringFileChooser files;
        auto locations = locationsOf(HeldFeeds);
        const bool confirmed = showSettingsWith(dialog, locations, [&](frmSettings& open) {
            importFile(open, files, opmlFixture(QStringLiteral("flat.opml")));
            // A failing ASSERT inside the lambda returns from the lambda only, so the button is
            // then never clicked.
            ASSERT_EQ(open.lvwURLs()->topLevelItemCount(), HeldFeeds.size() + 3);
            (pressOk ? open.cmdOK() : open.cmdCancel())->click();
        });
        EXPECT_EQ(confirmed, pressOk);
        // The three new locations are expected exactly as written, with the query's ampersand and
        // the percent escapes left intact.
        const QStringList expected = pressOk
            ? HeldFeeds
                  + QStringList{QStringLiteral("http://orchard.example.com/rss.xml"),
                                QStringLiteral("https://kiln.example.org/feed?format=rss&lang=en"),
                                QStringLiteral("http://tallow.example.org/caf%C3%A9.rss")}
            : HeldFeeds;
        EXPECT_EQ(textsOf(locations), expected);
    }
}

// Each case names a fixture and a fragment expected in the tooltip detail. In every case the list
// and the OK button must stay untouched. The short note must not contain the fixtures folder: it
// names the file alone, while the tooltip may carry the full path.
TEST(SettingsOpml, AFileThatCannotBeImportedAddsNothingAndTheNoteSaysWhy)
{
    const struct {
        const char* file;
        const char* why;
    } cases[] = {
        {"not_opml.xml", "is not an OPML file"},
        {"malformed.opml", "Cannot import"},
        {"entity_blowup.opml", "Cannot import"},
        {"no_such_file.opml", "Cannot import"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        frmSettings dialog;
        AnsweringFileChooser files;
        auto locations = locationsOf(HeldFeeds);
        showSettingsWith(dialog, locations, [&](frmSettings& open) {
            importFile(open, files, opmlFixture(QString::fromLatin1(c.file)));
            EXPECT_EQ(open.listedLocations(), HeldFeeds);
            EXPECT_FALSE(open.cmdOK()->isEnabled());
            const QString detail = textShownByToolTip(open.lblNote()->toolTip());
            EXPECT_TRUE(detail.contains(QLatin1String(c.why))) << detail.toStdString();
            EXPECT_FALSE(open.lblNote()->text().contains(QLatin1String("fixtures")))
                << "the note names the file, not its folder";
        });
    }
}

// The note and its tooltip quote the file: what it holds is shown, never read as markup.
TEST(SettingsOpml, ANoteQuotingTheFileShowsItAsWritten)
{
    // The file is written at test time. Its content has a root element named b rather than opml.
    const QTemporaryDir folder;
    const QString path = testsupport::writeFile(folder.path(), QStringLiteral("b.opml"), "<b>bold</b>");
    frmSettings dialog;
    AnsweringFileChooser files;
    auto locations = locationsOf(HeldFeeds);
    showSettingsWith(dialog, locations, [&](frmSettings& open) {
        importFile(open, files, path);
        // Both the full path and the literal <b> must appear as visible text. If the element name
        // were taken as markup, the brackets would not show.
        EXPECT_EQ(textShownByToolTip(open.lblNote()->toolTip()),
                  path + " is not an OPML file: its root element is <b>, not <opml>");
        // Plain text format stops the label from rendering <b> as bold.
        EXPECT_EQ(open.lblNote()->textFormat(), Qt::PlainText);
        // The short note starts with the bare file name, not the temporary folder.
        EXPECT_TRUE(open.lblNote()->text().startsWith("b.opml is not")) << open.lblNote()->text().toStdString();
    });
}

// Seven locations are exported, and the list is rebuilt from the file in a dialog opened with
// none. The order and the mixed-case https location must come back unchanged.
TEST(SettingsOpml, ExportThenImportIntoAFreshDialogGivesTheSameList)
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("feeds.opml"));
    const QStringList feeds =
        NestedFeeds + QStringList{HeldFeeds[0], QStringLiteral("https://secure.example.org/Feed.xml")};
    AnsweringFileChooser files;

    frmSettings exporting;
    exporting.setFileChooser(&files);
    // The lookup titles only locations containing "kiln" and returns an empty title for the rest.
    // The file therefore holds both kinds of outline.
    exporting.setFeedStatusLookup([](const QStringList& locations) {
        QList<windows::FeedStatus> statuses;
        for (const QString& location : locations)
            statuses.append({location.contains(QLatin1String("kiln")) ? QStringLiteral("Kiln & Co") : QString(), {}});
        return statuses;
    });
    exporting.OpenModeless(feeds);
    files.answer = path;
    exporting.cmdExport()->click();
    EXPECT_EQ(exporting.lblNote()->text(), "7 feeds exported");
    // Export leaves OK disabled.
    EXPECT_FALSE(exporting.cmdOK()->isEnabled()) << "exporting changes nothing to confirm";
    ASSERT_EQ(files.asked.size(), 1);
    // The save request asks for "opml" as the default suffix.
    EXPECT_EQ(files.asked[0].defaultSuffix, "opml");

    const QByteArray written = testsupport::readFile(path);
    // The ampersand in the title must be escaped as &amp; inside the attribute.
    EXPECT_TRUE(written.contains(R"(text="Kiln &amp; Co")")) << "titled by the lookup";
    EXPECT_TRUE(written.contains(R"(text="http://bells.example.net/rss")"))
        << "an empty title gives the location";

    frmSettings importing;
    // The collection is empty, so every feed in the file counts as added.
    model::LocationCollection none;
    showSettingsWith(importing, none, [&](frmSettings& open) {
        importFile(open, files, path);
        EXPECT_EQ(open.listedLocations(), feeds);
    });
}

// The "missing" subfolder is never created, so the write fails. The detail and the note both begin
// "Cannot write", and the note names only feeds.opml.
TEST(SettingsOpml, AnExportThatCannotBeWrittenSaysSo)
{
    const QTemporaryDir folder;
    AnsweringFileChooser files;
    frmSettings dialog;
    dialog.setFileChooser(&files);
    dialog.OpenModeless(HeldFeeds);
    files.answer = folder.filePath(QStringLiteral("missing/feeds.opml"));
    dialog.cmdExport()->click();
    const QString detail = textShownByToolTip(dialog.lblNote()->toolTip());
    EXPECT_TRUE(detail.startsWith(QLatin1String("Cannot write"))) << detail.toStdString();
    EXPECT_TRUE(dialog.lblNote()->text().startsWith(QLatin1String("Cannot write feeds.opml")));
    // This dialog was opened modelessly, not through showSettingsWith, so the test hides it
    // itself.
    dialog.hide();
}

// The file dialog waits in an event loop: the user may press the button
// again meanwhile, or the dialog may go altogether.
TEST(SettingsOpml, AFileChoiceUnderWayIsNotStartedTwiceAndOutlivesItsDialog)
{
    // In the first part, whileOpen clicks Import and Export while the import's chooser is running.
    // Only one request is recorded, so neither click started a second choice, and the pending
    // import still adds flat.opml's three feeds.
    AnsweringFileChooser files;
    auto* dialog = new frmSettings;
    dialog->OpenModeless(HeldFeeds);
    files.whileOpen = [&] {
        // The hook is cleared first, so a nested request reaching the chooser would not run it
        // again.
        files.whileOpen = nullptr;
        dialog->cmdImport()->click();
        dialog->cmdExport()->click();
    };
    importFile(*dialog, files, opmlFixture(QStringLiteral("flat.opml")));
    EXPECT_EQ(files.asked.size(), 1);
    EXPECT_EQ(dialog->lvwURLs()->topLevelItemCount(), HeldFeeds.size() + 3);

    // A QPointer turns null when the dialog is destroyed. The deletion can then be checked without
    // touching the freed object.
    const QPointer<frmSettings> alive(dialog);
    // In the second part, the dialog is deleted while its own import waits on the chooser. The
    // click must return without the import using the deleted dialog.
    files.whileOpen = [&] { delete dialog; };
    dialog->cmdImport()->click();
    EXPECT_TRUE(alive.isNull());
}
