// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Showing page texts from the reader: the embedded browser (real web engine,
// one view shared by the tests) and the question asked when it cannot be made.

#include "platform/Folders.h"
#include "platform/web/NewsProfile.h"
#include "platform/web/TemplateScheme.h"
#include "reader/NewsPageDisplay.h"
#include "support/DesktopDoubles.h"
#include "support/LoopbackServer.h"
#include "support/QtPrinting.h"
#include "support/TestFiles.h"
#include "support/WebProbe.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

using namespace testsupport;
using platform::desktop::MessageAnswer;
using platform::desktop::MessageButtons;
using platform::desktop::MessageIcon;
using reader::BuiltInBrowser;

// All tests share one window, display and web view, built once per suite, so state such as the
// loaded template or the current URL carries from one test to the next.
class EmbeddedPagesTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        useTemporaryUserData();
        server = new LoopbackServer;
        server->serve("/start", "<html><body>start</body></html>", "text/html");
        // The window is shown so that the embedded view is visible once it is made.
        window = new QWidget;
        window->setWindowTitle("Reader");
        window->resize(800, 600);
        window->show();
        services.browser = &opener;
        services.messages = &messages;
        // The display keeps a pointer to browserMode, which it may change, and calls the lambda on
        // each layout run; layoutRuns counts those calls.
        display = new reader::NewsPageDisplay(window, services, shippedFolders(), &browserMode,
                                              [] { ++layoutRuns; });
    }

    static void TearDownTestSuite()
    {
        delete window;  // takes the display and the view with it
        delete server;
    }

    // Only the recorded messages are cleared; every other static member keeps its state across
    // tests.
    void SetUp() override { messages.shown.clear(); }

    // The real templates beside the program (build/bin).
    static platform::Folders shippedFolders()
    {
        return platform::Folders::besideProgramFolder(QStringLiteral(HEADLINER_PROGRAM_DIR));
    }

    static BuiltInBrowser& builtIn() { return display->builtIn(); }
    static QWebEngineView* view() { return builtIn().view(); }
    static QString body() { return evaluate(view()->page(), "document.body.innerHTML").toString(); }

    // Leaves the template for a web page, so that the next content loads it.
    static void showWebPage(const QString& path = "/start")
    {
        // The spy is made before Show so that a quick finish is not missed.
        QSignalSpy finished(&builtIn(), &BuiltInBrowser::navigationFinished);
        display->Show(server->urlText(path));
        ASSERT_TRUE(finished.wait(15000));
        ASSERT_EQ(view()->url(), server->url(path));
    }

    static inline LoopbackServer* server = nullptr;
    static inline QWidget* window = nullptr;
    static inline RecordingBrowser opener;
    static inline AnsweringMessageBoxes messages;
    static inline platform::desktop::DesktopServices services;
    // 0 keeps pages in the embedded view.
    static inline std::int32_t browserMode = 0;
    static inline int layoutRuns = 0;
    static inline reader::NewsPageDisplay* display = nullptr;
};

TEST_F(EmbeddedPagesTest, ContentFillsTheTemplateWhichLoadsOnceForTwoPages)
{
    showWebPage();
    EXPECT_EQ(view()->objectName(), "ie");
    EXPECT_EQ(view()->parentWidget(), window);
    EXPECT_TRUE(view()->isVisible());
    EXPECT_GT(layoutRuns, 0);

    QSignalSpy started(&builtIn(), &BuiltInBrowser::navigationStarted);
    QSignalSpy finished(&builtIn(), &BuiltInBrowser::navigationFinished);
    QSignalSpy placed(&builtIn(), &BuiltInBrowser::pagePlaced);
    // HTML text is shown by loading the template and then placing the text into its body,
    // signalled by pagePlaced.
    display->Show("<p>one</p>");
    ASSERT_TRUE(placed.wait(5000));
    EXPECT_TRUE(platform::web::isTemplateUrl(view()->url()));
    EXPECT_EQ(body(), "<p>one</p>");

    display->Show("<p>two</p>");
    ASSERT_TRUE(placed.wait(5000));
    EXPECT_EQ(body(), "<p>two</p>");
    // The template's load drove the stop button once; placing pages did not.
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(EmbeddedPagesTest, LatestChoiceWinsWhileTheTemplateLoads)
{
    showWebPage();
    QSignalSpy started(&builtIn(), &BuiltInBrowser::navigationStarted);
    QSignalSpy placed(&builtIn(), &BuiltInBrowser::pagePlaced);
    // Both texts are given before the template has loaded. Only the latest is placed, once, and
    // the template loads only once.
    display->Show("<p>first</p>");
    display->Show("<p>second</p>");
    ASSERT_TRUE(placed.wait(5000));
    // A pause lets a late second placement show itself before the counts are taken.
    QTest::qWait(200);
    EXPECT_EQ(placed.count(), 1);
    EXPECT_EQ(started.count(), 1);
    EXPECT_EQ(body(), "<p>second</p>");
}

TEST_F(EmbeddedPagesTest, AddressIsNavigatedToAndRunsItsScript)
{
    server->serve("/page", "<html><body><script>document.title = 'script ran';</script></body></html>",
                  "text/html");
    // The template is showing first, so the address that follows is a real navigation away from it
    // rather than a placed text.
    display->Show("<p>news</p>");
    showWebPage("/page");
    EXPECT_TRUE(QTest::qWaitFor([] { return view()->title() == "script ran"; }, 3000));
}

TEST_F(EmbeddedPagesTest, MissingTemplateIsReported)
{
    // A display given a program folder without templates, beside the one
    // that has them.
    QTemporaryDir emptyProgramFolder;
    QWidget otherWindow;
    otherWindow.setWindowTitle("Other reader");
    // The second display is a child of otherWindow and goes with it when the test ends; it shares
    // the suite's message recorder.
    auto* bare = new reader::NewsPageDisplay(
        &otherWindow, services, platform::Folders::besideProgramFolder(emptyProgramFolder.path()),
        &browserMode, {});
    bare->Show("<p>news</p>");
    ASSERT_TRUE(QTest::qWaitFor([] { return !messages.shown.isEmpty(); }, 10000));
    ASSERT_EQ(messages.shown.size(), 1);
    // The message uses \r\n line breaks, takes its title from the parent window's title and is
    // parented to that window.
    EXPECT_EQ(messages.shown[0].text,
              "Cannot load news template.\r\nCreate default news template and place into /templates folder.");
    EXPECT_EQ(messages.shown[0].title, "Other reader");
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(messages.shown[0].parent, &otherWindow);

    // The shipped display still finds its own template.
    QSignalSpy placed(&builtIn(), &BuiltInBrowser::pagePlaced);
    display->Show("<p>still here</p>");
    ASSERT_TRUE(placed.wait(5000));
    EXPECT_EQ(body(), "<p>still here</p>");
}

TEST_F(EmbeddedPagesTest, TemplateThatTakesTooLongEndsTheWaitWithoutPlacingThePage)
{
    showWebPage();
    // A 1 ms limit cannot be met, so the wait for the template ends with a message instead of a
    // page.
    builtIn().setLoadLimit(std::chrono::milliseconds(1));
    QSignalSpy placed(&builtIn(), &BuiltInBrowser::pagePlaced);
    display->Show("<p>late</p>");
    ASSERT_TRUE(QTest::qWaitFor([] { return !messages.shown.isEmpty(); }, 5000));
    // The limit is restored at once, as the view is shared with the tests that follow.
    builtIn().setLoadLimit(std::chrono::seconds(30));
    // A pause long enough for a late template to place the page, had it been going to.
    QTest::qWait(300);
    EXPECT_EQ(placed.count(), 0);
    EXPECT_EQ(messages.shown.size(), 1);

    // The next choice loads the template again and is shown.
    display->Show("<p>in time</p>");
    ASSERT_TRUE(placed.wait(5000));
    EXPECT_EQ(body(), "<p>in time</p>");
}

TEST_F(EmbeddedPagesTest, RendererThatDiesAtOnceCountsAsNoBrowser)
{
    QTemporaryDir programFolder;
    // A program folder of this test's own whose templates folder holds only default.css; tmp.htm
    // is expected there.
    writeFile(programFolder.path() + "/templates", "default.css", "body {}");
    const platform::Folders own = platform::Folders::besideProgramFolder(programFolder.path());
    AnsweringMessageBoxes answers;
    answers.answer = MessageAnswer::Yes;
    RecordingBrowser defaultBrowser;
    // Its own browser and answer recorders, together with the suite's scripts service.
    platform::desktop::DesktopServices ownServices{&defaultBrowser, &answers, services.scripts};
    std::int32_t mode = 0;
    QWidget otherWindow;
    // A plain page that may be sent to the engine's crash address.
    auto* crashing = new reader::NewsPageDisplay(&otherWindow, ownServices, own, &mode, {},
                                                 [own](QWidget* parent, QString&) {
                                                     auto* v = new QWebEngineView(parent);
                                                     v->setPage(new QWebEnginePage(
                                                         platform::web::newsProfile(own), v));
                                                     return v;
                                                 });
    crashing->Show("<p>news</p>");
    crashing->builtIn().view()->load(QUrl("chrome://crash"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !answers.shown.isEmpty(); }, 10000));
    EXPECT_TRUE(answers.shown[0].text.startsWith("Cannot create web browser control.\r\n"
                                                 "You might not have Qt WebEngine installed.\r\n"));
    EXPECT_EQ(mode, 1);
    EXPECT_EQ(defaultBrowser.opened,
              QList<QUrl>{QUrl::fromLocalFile(programFolder.path() + "/templates/tmp.htm")});
}

// No web engine needed: the view is never made.
struct CreationFailureTest : ::testing::Test {
    void SetUp() override
    {
        writeFile(programFolder.path() + "/templates", "default.css", "body {}");
        window.setWindowTitle("Reader");
        services.browser = &opener;
        services.messages = &messages;
    }

    // The display is made on first use. Its view factory always fails, counting each attempt and
    // setting the error text that the message then shows.
    reader::NewsPageDisplay& display()
    {
        if (!display_) {
            display_ = new reader::NewsPageDisplay(&window, services,
                                                   platform::Folders::besideProgramFolder(programFolder.path()),
                                                   &browserMode, {},
                                                   [this](QWidget*, QString& error) -> QWebEngineView* {
                                                       ++attempts;
                                                       error = "no engine here";
                                                       return nullptr;
                                                   });
        }
        return *display_;
    }
    QString tmpPage() const { return programFolder.path() + "/templates/tmp.htm"; }

    QTemporaryDir programFolder;
    QWidget window;
    RecordingBrowser opener;
    AnsweringMessageBoxes messages;
    platform::desktop::DesktopServices services;
    std::int32_t browserMode = 0;
    int attempts = 0;
    reader::NewsPageDisplay* display_ = nullptr;  // a child of the window
};

TEST_F(CreationFailureTest, YesSwitchesToTheDefaultBrowserForGood)
{
    messages.answer = MessageAnswer::Yes;
    display().Show("<p>news</p>");
    ASSERT_EQ(messages.shown.size(), 1);
    // The message is the fixed text, the factory's error and the question, each line but the last
    // ending in \r\n.
    EXPECT_EQ(messages.shown[0].text,
              "Cannot create web browser control.\r\nYou might not have Qt WebEngine installed.\r\n"
              "no engine here\r\nWould you like to open the default browser?");
    EXPECT_EQ(messages.shown[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(messages.shown[0].icon, MessageIcon::Exclamation);
    EXPECT_EQ(messages.shown[0].title, "Reader");
    EXPECT_EQ(browserMode, 1);
    // After Yes, the page text goes to tmp.htm in the form pageFileBytes gives, and that file is
    // opened in the default browser.
    EXPECT_EQ(readFile(tmpPage()), reader::ExternalBrowser::pageFileBytes("<p>news</p>"));
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl::fromLocalFile(tmpPage())});

    // Once switched, an address goes straight to the default browser, with no further message and
    // no second attempt at a view.
    display().Show("http://127.0.0.1:9/item");
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(opener.opened.last(), QUrl("http://127.0.0.1:9/item"));
}

TEST_F(CreationFailureTest, NoShowsNothingAndTheNextChoiceTriesAgain)
{
    // With No nothing is shown and the mode stays 0, so each later Show tries to make the view and
    // asks again.
    messages.answer = MessageAnswer::No;
    display().Show("<p>news</p>");
    display().Show("<p>more</p>");
    EXPECT_EQ(messages.shown.size(), 2);
    EXPECT_EQ(attempts, 2);
    EXPECT_EQ(browserMode, 0);
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_FALSE(QFile::exists(tmpPage()));
}

TEST_F(CreationFailureTest, EmptyTextShowsNothing)
{
    // Empty text returns before any attempt at a view, so nothing is asked.
    display().Show("");
    EXPECT_EQ(attempts, 0);
    EXPECT_TRUE(messages.shown.isEmpty());
}

} // namespace
