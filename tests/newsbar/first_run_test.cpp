// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NewsBarTestSupport.h"

#include "newsbar/firstrun.h"
#include "newsbar/frmtutorial.h"
#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/UserDataFolder.h"
#include "support/CloseBoxChecks.h"
#include "support/TabReach.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace newsbartest;
using platform::desktop::MessageIcon;

namespace {

using testsupport::readFile;
using testsupport::writeFile;

// Fixture for first starts. It serves a one-story ticker file so the bar's loads find news, and it
// gives the marker's path and helpers that reach each first-run window.
struct FirstRunFixture : ::testing::Test {
    FirstRunFixture()
    {
        // The route is set up before any start, so loads set off by start() already find a file.
        fixture.server.serve("/tickerdata/story3.dat", tickerFile({{"A", "a"}}), "text/plain");
    }
    // The marker lies beside the program. Any file there, whatever it holds, makes a later start
    // an ordinary one.
    QString marker() const { return fixture.programFolder() + "/runms.dat"; }
    // Calls start() each time it is used. A test that starts again after a reset gets a freshly
    // built bar.
    frmdesktop& startedBar()
    {
        fixture.bar().start();
        return fixture.bar();
    }
    // A first start taken as far as the tutorial window.
    frmtutorial& tutorial()
    {
        // Clicks the welcome window's Command1 button, which runs the set-up script and opens the
        // tutorial. The tutorial pointer is dereferenced without a check.
        startedBar().firstRunWindow()->findChild<QPushButton*>("Command1")->click();
        return *fixture.bar().tutorialWindow();
    }

    BarFixture fixture;
};

TEST_F(FirstRunFixture, FirstStartWritesTheMarkerAndShowsTheWelcome)
{
    frmdesktop& bar = startedBar();
    // The marker holds a single CRLF and is already written when the welcome window is shown.
    EXPECT_EQ(readFile(marker()), "\r\n");
    ASSERT_NE(bar.firstRunWindow(), nullptr);
    EXPECT_TRUE(bar.firstRunWindow()->isVisible());
    EXPECT_EQ(bar.firstRunWindow()->windowTitle(), "Welcome to Pelvo Desktop Headliner");
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.tutorialWindow(), nullptr);
}

TEST_F(FirstRunFixture, LaterStartsShowOnlyTheBarWhateverTheMarkerHolds)
{
    // An empty file, the written content and arbitrary text all lead to an ordinary start, and
    // none is overwritten.
    for (const QByteArray& content : {QByteArray(), QByteArray("\r\n"), QByteArray("x\ny")}) {
        writeFile(fixture.programFolder(), "runms.dat", content);
        // Destroys the bar, so the next startedBar() builds a new one as a new run would.
        fixture.window.reset();
        frmdesktop& bar = startedBar();
        EXPECT_TRUE(bar.isVisible());
        EXPECT_EQ(bar.firstRunWindow(), nullptr) << content.toStdString();
        EXPECT_EQ(readFile(marker()), content) << "the marker is never rewritten";
    }
}

TEST_F(FirstRunFixture, MarkerThatCannotBeWrittenDoesNotStopTheStart)
{
    // Neither folder can hold a file, whoever runs the test: both lie below a file.
    writeFile(fixture.programFolder(), "no", "a file, not a folder");
    // Both folders lie below a path part that is a regular file, so they cannot be created. The
    // start must still show the bar and the welcome window.
    platform::setProgramFolder(fixture.programFolder() + "/no/such/folder");
    platform::setUserDataFolder(fixture.programFolder() + "/no/user/folder");
    frmdesktop& bar = startedBar();
    EXPECT_TRUE(bar.isVisible());
    ASSERT_NE(bar.firstRunWindow(), nullptr);
    EXPECT_TRUE(bar.firstRunWindow()->isVisible());
    EXPECT_FALSE(QFile::exists(fixture.programFolder() + "/no/such/folder/runms.dat"));
}

TEST_F(FirstRunFixture, ReadOnlyProgramFolderKeepsTheMarkerPerUser)
{
    // Reports every folder as unwritable, so the marker goes to the user data folder instead of
    // the program folder.
    platform::setFolderCheck([](const QString&) { return false; });
    const QString perUser = fixture.userDataFolder() + "/runms.dat";

    ASSERT_NE(startedBar().firstRunWindow(), nullptr);
    EXPECT_EQ(readFile(perUser), "\r\n");
    EXPECT_FALSE(QFile::exists(marker()));

    // The second start must look in the same per-user place to find the marker written by the
    // first.
    fixture.window.reset();
    EXPECT_EQ(startedBar().firstRunWindow(), nullptr) << "the second start finds the user's marker";
}

TEST_F(FirstRunFixture, ClosingTheWelcomeLeavesTheBarRunning)
{
    frmdesktop& bar = startedBar();
    // Closing the welcome window hides it without ending the program, running a script or opening
    // the tutorial. The window object stays, so firstRunWindow() is still non-null.
    bar.firstRunWindow()->close();
    EXPECT_FALSE(bar.firstRunWindow()->isVisible());
    EXPECT_TRUE(bar.isVisible());
    EXPECT_EQ(bar.tutorialWindow(), nullptr);
    EXPECT_EQ(fixture.programEnds, 0);
    EXPECT_TRUE(fixture.scripts.started.isEmpty());
}

TEST_F(FirstRunFixture, NextRunsTheSetUpScriptAndShowsTheTutorial)
{
    frmtutorial& window = tutorial();
    // Next starts exactly one script, regsvr.bat, and shows no message.
    EXPECT_EQ(fixture.scripts.started, QStringList{"regsvr.bat"});
    EXPECT_FALSE(fixture.bar().firstRunWindow()->isVisible());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.windowTitle(), "Tutorial on using this application");
    EXPECT_TRUE(fixture.messages.shown.isEmpty());
}

TEST_F(FirstRunFixture, MissingScriptsAreReportedAndTheWindowsGoOn)
{
    // The script runner reports regsvr.bat as missing. That produces one exclamation message
    // titled like the welcome window, and the tutorial still opens.
    fixture.scripts.missing = QStringList{"regsvr.bat"};
    frmtutorial& window = tutorial();
    EXPECT_TRUE(window.isVisible());

    ASSERT_EQ(fixture.messages.shown.size(), 1);
    const auto& setUp = fixture.messages.shown[0];
    EXPECT_EQ(setUp.icon, MessageIcon::Exclamation);
    EXPECT_EQ(setUp.title, "Welcome to Pelvo Desktop Headliner");
    EXPECT_TRUE(setUp.text.contains("regsvr.bat"));
    EXPECT_EQ(fixture.programEnds, 0);
}

TEST_F(FirstRunFixture, LaunchVideoAndCodecLinkLeaveTheTutorialOpen)
{
    frmtutorial& window = tutorial();
    // Launch Video opens the tutorial page shipped beside the program as a local file URL. The
    // Label3 link opens the codec page. Neither starts a script or closes the window.
    window.findChild<QPushButton*>("Command1")->click();  // "Launch Video"
    clickMouse(window.findChild<QLabel*>("Label3"));
    EXPECT_EQ(fixture.scripts.started, QStringList{"regsvr.bat"}) << "no script for the video";
    const QUrl page = QUrl::fromLocalFile(fixture.programFolder() + "/templates/tutorial.htm");
    EXPECT_EQ(fixture.browser.opened, (QList<QUrl>{page, frmtutorial::codecPage()}));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(fixture.programEnds, 0);
}

// The page "Launch Video" opens ships with the program and is held to the
// same content policy as the news pages: no scripts, frames or forms.
TEST(TutorialPage, ShipsBesideTheProgramUnderTheNewsPagesContentPolicy)
{
    // HEADLINER_PROGRAM_DIR is a string macro, so the path is built by joining literals.
    const QString templates = QStringLiteral(HEADLINER_PROGRAM_DIR "/templates/");
    // Returns the meta tag from its start up to the next '>', or an empty array when the tag is
    // absent, so two pages can be compared on their policy alone.
    const auto policyOf = [](const QByteArray& page) {
        const qsizetype start = page.indexOf("<meta http-equiv=\"Content-Security-Policy\"");
        return start < 0 ? QByteArray() : page.mid(start, page.indexOf('>', start) - start);
    };
    const QByteArray tutorial = readFile(templates + "tutorial.htm");
    ASSERT_FALSE(tutorial.isEmpty());
    // Without this check, two pages that both lack a policy would compare equal below.
    EXPECT_FALSE(policyOf(tutorial).isEmpty());
    EXPECT_EQ(policyOf(tutorial), policyOf(readFile(templates + "default.htm")));
    EXPECT_TRUE(tutorial.contains("New Feed")) << "it shows how to add a feed";
    EXPECT_FALSE(tutorial.contains("<script"));
}

TEST_F(FirstRunFixture, SkipAsksForARestartAndEndsTheProgram)
{
    frmtutorial& window = tutorial();
    bool tutorialHiddenDuringMessage = false;
    bool barOpenDuringMessage = false;
    // Runs while the message is shown and records both windows' states at that moment, to check
    // the order: the tutorial is already hidden, and the bar closes only afterwards.
    fixture.messages.whileShown = [&](const auto&) {
        tutorialHiddenDuringMessage = !window.isVisible();
        barOpenDuringMessage = fixture.bar().isVisible();
    };
    // Command2 is the tutorial's skip button.
    window.findChild<QPushButton*>("Command2")->click();

    ASSERT_EQ(fixture.messages.shown.size(), 1);
    const auto& message = fixture.messages.shown[0];
    EXPECT_EQ(message.title, "Headliner");
    EXPECT_EQ(message.icon, MessageIcon::Information);
    EXPECT_EQ(message.text, "Since this is your first time running the application we need to "
                            "restart the application");
    EXPECT_TRUE(tutorialHiddenDuringMessage);
    EXPECT_TRUE(barOpenDuringMessage) << "the bar closes only after the message";
    EXPECT_FALSE(fixture.bar().isVisible());
    EXPECT_FALSE(window.isVisible());
    // programEnds counts requests to end the program. Skip makes exactly one.
    EXPECT_EQ(fixture.programEnds, 1);

    // The marker was written at the first start: the next start is an ordinary one.
    fixture.window.reset();
    EXPECT_EQ(startedBar().firstRunWindow(), nullptr);
}

TEST_F(FirstRunFixture, ClosingTheTutorialEndsTheProgram)
{
    frmtutorial& window = tutorial();
    // Unlike closing the welcome window, closing the tutorial ends the program, and it shows no
    // message.
    window.close();
    EXPECT_FALSE(fixture.bar().isVisible());
    EXPECT_EQ(fixture.programEnds, 1);
    EXPECT_TRUE(fixture.messages.shown.isEmpty());
}

TEST_F(FirstRunFixture, ClosingTheBarClosesEveryWindow)
{
    frmdesktop& bar = startedBar();
    // Closing the bar also hides the open welcome window and ends the program once.
    bar.close();
    EXPECT_FALSE(bar.firstRunWindow()->isVisible());
    EXPECT_EQ(fixture.programEnds, 1);
}

// A window manager that ignores the Motif hints (openbox) chooses the
// title-bar buttons by the window type: each window is declared a toolbar,
// which it neither minimises nor maximises, so that none of them can be lost
// minimised without a taskbar entry.
TEST_F(FirstRunFixture, BarFirstRunAndTutorialOfferOnlyTheCloseBox)
{
    // Goes through Next first, so the bar, the welcome window and the tutorial all exist to be
    // checked.
    frmtutorial& shown = tutorial();
    const QList<QWidget*> windows = {&fixture.bar(), fixture.bar().firstRunWindow(), &shown};
    for (QWidget* window : windows) {
        const QByteArray name = window->objectName().toUtf8();
        EXPECT_EQ(window->windowType(), Qt::Tool) << name.constData();
        testsupport::expectOnlyTheCloseBox(*window);
        // Equal minimum and maximum sizes make each window fixed in size.
        EXPECT_EQ(window->minimumSize(), window->maximumSize()) << name.constData();
    }
}

// Each window of a first start, the bar's own links included, is used from
// the keyboard alone; a link takes Enter as a click.
TEST_F(FirstRunFixture, TabReachesEveryControlAndALinkTakesEnter)
{
    frmdesktop& bar = startedBar();
    // The bar and the welcome window are checked before tutorial() hides the welcome window.
    testsupport::expectTabReachesEveryControl(&bar);
    testsupport::expectTabReachesEveryControl(bar.firstRunWindow());
    frmtutorial& window = tutorial();
    testsupport::expectTabReachesEveryControl(&window);

    auto* link = window.findChild<QLabel*>("Label3");
    ASSERT_NE(link, nullptr);
    // The label needs focus for the key to reach it. Return alone, with no mouse click, must open
    // the codec page.
    link->setFocus();
    QTest::keyClick(link, Qt::Key_Return);
    EXPECT_EQ(fixture.browser.opened, QList<QUrl>{frmtutorial::codecPage()});
}

} // namespace
