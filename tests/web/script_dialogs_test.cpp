// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Web pages the user went to run their own script. Whatever its dialogs do,
// the program keeps going: no modal box, no nested wait, and leaving the
// page is never held up.

#include "platform/Folders.h"
#include "platform/web/LockedPage.h"
#include "platform/web/NewsProfile.h"
#include "support/DesktopDoubles.h"
#include "support/LoopbackServer.h"
#include "support/QtPrinting.h"
#include "support/WebProbe.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace testsupport;

// Every top-level window is scanned and only the visible message boxes are kept, so a box already
// closed but not yet deleted is not counted.
QList<QMessageBox*> visibleMessageBoxes()
{
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(widget); box && box->isVisible())
            boxes.append(box);
    }
    return boxes;
}

QByteArray pageWithScript(const QByteArray& script)
{
    // The button gives the case something to click, and the script runs once the button is parsed.
    return "<html><body><button id=b>b</button><script>" + script + "</script></body></html>";
}

// Ticks while the test waits, and closes any modal window it finds: a modal
// box would otherwise hold the test in its nested loop for good.
class ModalWatch : public QObject {
public:
    // The timer also fires inside a modal box's nested loop, which is how it can close that box;
    // the ticks show that the test's own loop keeps turning.
    ModalWatch()
    {
        timer_.setInterval(20);
        connect(&timer_, &QTimer::timeout, this, [this] {
            ++ticks;
            if (QWidget* modal = QApplication::activeModalWidget()) {
                modalSeen = true;
                modal->close();
            }
        });
        timer_.start();
    }

    int ticks = 0;
    bool modalSeen = false;

private:
    QTimer timer_;
};

platform::Folders shippedFolders()
{
    // The folders beside the program folder of this build, whose templates are the shipped ones.
    return platform::Folders::besideProgramFolder(QStringLiteral(HEADLINER_PROGRAM_DIR));
}

class ScriptDialogsTest : public ::testing::Test {
protected:
    // The user data is redirected before SetUp makes the first profile.
    static void SetUpTestSuite() { useTemporaryUserData(); }

    void SetUp() override
    {
        view = new QWebEngineView;
        // The view parents the page, so deleting the view in TearDown also deletes the page.
        view->setPage(new platform::web::LockedPage(platform::web::newsProfile(shippedFolders()), &opener, view));
        view->setWindowTitle("Reader");
        view->resize(600, 400);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    }

    void TearDown() override
    {
        delete view;
        // Checked after the view is gone, so a modal window opened at any time in the case fails
        // it, even one ModalWatch has closed.
        EXPECT_FALSE(watch.modalSeen) << "a modal window was opened";
    }

    // Loads a page of the server as the program loads an address.
    void go(const QString& path)
    {
        // QSignalSpy needs the plain pointer; it exists before load() so the finish is not missed.
        QSignalSpy loaded(view.data(), &QWebEngineView::loadFinished);
        view->load(server.url(path));
        // Only the finish is awaited, not its success.
        ASSERT_TRUE(loaded.wait(10000));
    }

    static bool waitForBox() { return QTest::qWaitFor([] { return !visibleMessageBoxes().isEmpty(); }, 10000); }

    ModalWatch watch;
    LoopbackServer server;
    RecordingBrowser opener;
    QPointer<QWebEngineView> view;
};

TEST_F(ScriptDialogsTest, AnAlertLoopHoldsNothing)
{
    server.serve("/loop", pageWithScript("for (;;) alert('<b>Stop</b> reading');"), "text/html");
    // The page's script never ends, so the case waits for a box, not for the load.
    view->load(server.url("/loop"));
    ASSERT_TRUE(waitForBox());

    // Over 600 ms at 20 ms a running loop gives about 30 ticks; at least 10 allows a slow machine
    // but fails a loop held up by the page.
    const int ticksBefore = watch.ticks;
    QTest::qWait(600);
    EXPECT_GE(watch.ticks - ticksBefore, 10) << "the timer kept firing while the page looped";
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    const QList<QMessageBox*> boxes = visibleMessageBoxes();
    // The script calls alert without end, yet one box is shown.
    ASSERT_EQ(boxes.size(), 1) << "only the first dialog of the load is shown";
    EXPECT_FALSE(boxes.first()->isModal());
    // Plain text keeps the tags as characters, so the text holds them as the page wrote them.
    EXPECT_EQ(boxes.first()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(boxes.first()->text().contains("<b>Stop</b> reading"));
    // The box takes the window title "Reader" that SetUp gave the view.
    EXPECT_EQ(boxes.first()->windowTitle(), "Reader");

    // The window closes while the page still loops.
    EXPECT_TRUE(view->close());
    // Deleting the view must take its box along.
    delete view;
    EXPECT_TRUE(visibleMessageBoxes().isEmpty());
}

TEST_F(ScriptDialogsTest, QuestionsAreAnsweredCancelAtOnce)
{
    // Answered with cancel, confirm gives false and prompt gives null, so the title reads
    // "false/null".
    server.serve("/ask", pageWithScript("document.title = String(confirm('Delete it?')) + '/' "
                                        "+ String(prompt('Your name?', 'guest'));"),
                 "text/html");
    go("/ask");
    ASSERT_TRUE(QTest::qWaitFor([this] { return view->title() == "false/null"; }, 5000)) << view->title().toStdString();
    const QList<QMessageBox*> boxes = visibleMessageBoxes();
    // Only confirm's box shows, as it was the load's first dialog; prompt's question never
    // appears.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first()->text().contains("Delete it?"));
    // The box quotes the answer "Cancel" that the page was given.
    EXPECT_TRUE(boxes.first()->text().contains("\"Cancel\""));
    EXPECT_FALSE(boxes.first()->text().contains("Your name?"));
}

TEST_F(ScriptDialogsTest, EachLoadShowsItsFirstDialogOnly)
{
    server.serve("/twice", pageWithScript("alert('first'); alert('second'); document.title = 'done';"),
                 "text/html");
    // Two loads of the same address show that the first-dialog limit starts anew with each load:
    // "first" appears each time, "second" never.
    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        go("/twice");
        ASSERT_TRUE(QTest::qWaitFor([this] { return view->title() == "done"; }, 5000));
        const QList<QMessageBox*> boxes = visibleMessageBoxes();
        ASSERT_EQ(boxes.size(), 1);
        EXPECT_TRUE(boxes.first()->text().endsWith("first"));
        // The box is closed and events run briefly, so the next load starts with no box shown.
        boxes.first()->close();
        QTest::qWait(50);
    }
}

TEST_F(ScriptDialogsTest, ALongMessageIsCut)
{
    // A message of 5,000,000 characters.
    server.serve("/long", pageWithScript("alert('x'.repeat(5000000));"), "text/html");
    go("/long");
    ASSERT_TRUE(waitForBox());
    const QString text = visibleMessageBoxes().first()->text();
    // A text of at most 1200 characters that ends in an ellipsis (U+2026) shows the message was
    // cut.
    EXPECT_LE(text.size(), 1200);
    EXPECT_TRUE(text.endsWith(QChar(0x2026)));
}

TEST_F(ScriptDialogsTest, LeavingIsNeverHeldUp)
{
    // The handler asks to stay in each of three ways: preventDefault, returnValue and a returned
    // string.
    server.serve("/stay", pageWithScript("addEventListener('beforeunload', function (e) {"
                                         " e.preventDefault(); e.returnValue = 'stay'; return 'stay'; });"),
                 "text/html");
    server.serve("/next", "<html><body>next</body></html>", "text/html");
    go("/stay");
    // A page may only ask on leaving once the user has touched it.
    ASSERT_TRUE(clickElement(view, "#b"));
    QTest::qWait(100);
    // go waits for loadFinished, so the address is checked after the move.
    go("/next");
    EXPECT_EQ(view->url().toString(), server.urlText("/next"));
    // No box asked the user whether to leave.
    EXPECT_TRUE(visibleMessageBoxes().isEmpty());
}

// The engine would otherwise log a page's console on our standard error.
QStringList* loggedMessages = nullptr;

// Messages are kept only while a case has set the list; outside it they are dropped.
void recordMessage(QtMsgType, const QMessageLogContext&, const QString& message)
{
    if (loggedMessages)
        loggedMessages->append(message);
}

TEST_F(ScriptDialogsTest, ConsoleMessagesGoNowhere)
{
    // The error message holds a terminal escape sequence with the word owned; the case checks that
    // this text never reaches the message handler.
    server.serve("/console", pageWithScript("console.error('\\x1b]0;owned\\x07'); console.warn('w');"
                                            "document.title = 'logged';"),
                 "text/html");
    QStringList messages;
    loggedMessages = &messages;
    // The previous handler is kept so it can be put back before any ASSERT could end the case.
    const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
    go("/console");
    const bool ran = QTest::qWaitFor([this] { return view->title() == "logged"; }, 5000);
    // Another 100 ms lets late console messages arrive while the handler still records them.
    QTest::qWait(100);
    qInstallMessageHandler(previous);
    loggedMessages = nullptr;
    // The ASSERT comes after the handler is put back, so a failure leaves the process logging as
    // before.
    ASSERT_TRUE(ran);
    EXPECT_FALSE(messages.join('\n').contains("owned")) << messages.join('\n').toStdString();
}

} // namespace
