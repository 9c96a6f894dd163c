// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NewsBarTestSupport.h"

#include "newsbar/TickerStrip.h"
#include "platform/desktop/OpenWindows.h"
#include "platform/desktop/ScriptLauncher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QLabel>
#include <QTimer>
#include <gtest/gtest.h>

using namespace newsbartest;

namespace {

// Tests of the bar window and its desktop services: its fixed tool-window geometry and title, its
// link labels and the signals their clicks raise, script launching beside the program, closing
// every open window in a set order, and message boxes that return the pressed button and show
// their text literally. Modal boxes are answered by single-shot timers that run once the box's own
// event loop is running.
TEST(NewsBarWindow, IsASmallFixedToolWindowAtItsPlace)
{
    BarFixture fixture;
    frmdesktop& bar = fixture.bar();
    EXPECT_EQ(bar.windowTitle(), "Rura Vir");
    EXPECT_EQ(bar.windowType(), Qt::Tool);
    EXPECT_FALSE(bar.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(bar.geometry(), QRect(711, 19, 312, 95));
    EXPECT_EQ(bar.minimumSize(), bar.maximumSize());
    EXPECT_EQ(bar.picTicker()->geometry().topLeft(), QPoint(0, 32));
}

TEST(NewsBarWindow, LinkLabelsAreBlueUnderlinedAndTellTheirClicks)
{
    BarFixture fixture;
    frmdesktop& bar = fixture.bar();
    int myFeeds = 0;
    int addFeeds = 0;
    QObject::connect(&bar, &frmdesktop::myNewsFeedsRequested, [&myFeeds] { ++myFeeds; });
    QObject::connect(&bar, &frmdesktop::addFeedsRequested, [&addFeeds] { ++addFeeds; });

    const std::pair<const char*, const char*> links[] = {{"Label2", "My News Feeds"},
                                                         {"Label3", "Add Feeds"}};
    for (const auto& [name, text] : links) {
        auto* label = bar.findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0, 0, 255)) << name;
        EXPECT_TRUE(label->font().underline()) << name;
        clickMouse(label);
    }
    // A right-button click must not count as a click; the counts below stay at one.
    clickMouse(bar.findChild<QLabel*>("Label2"), Qt::RightButton);  // not a click
    EXPECT_EQ(myFeeds, 1);
    EXPECT_EQ(addFeeds, 1);
    EXPECT_EQ(fixture.programEnds, 0);
}

TEST(ShellScripts, StartBesideTheProgramWithoutWaiting)
{
    BarFixture fixture;  // points the program folder at a temporary folder
    const QString folder = fixture.programFolder();
    QFile script(folder + "/touch.bat");
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script sleeps before writing its file, so the file can exist immediately after the start
    // only if the launcher waited.
    script.write("sleep 0.2; echo started > ran.txt\n");
    script.close();

    auto& launcher = platform::desktop::systemScriptLauncher();
    using platform::desktop::ScriptStart;
    EXPECT_EQ(launcher.startBesideProgram("missing.bat"), ScriptStart::Missing);
    EXPECT_EQ(launcher.startBesideProgram("touch.bat"), ScriptStart::Started);
    EXPECT_FALSE(QFile::exists(folder + "/ran.txt")) << "the launcher does not wait";
    // waitUntil gives the script up to its default five seconds to finish.
    EXPECT_TRUE(waitUntil([&] { return QFile::exists(folder + "/ran.txt"); }));
}

} // namespace

namespace {

TEST(ShellScripts, SetUpScriptBesideTheBuiltProgramHasNothingToRegister)
{
    QProcess script;
    // Runs the set-up script with /bin/sh from the built program's folder, and waits up to five
    // seconds for it.
    script.start("/bin/sh", {QStringLiteral(HEADLINER_PROGRAM_DIR) + "/regsvr.bat"});
    ASSERT_TRUE(script.waitForFinished(5000));
    EXPECT_EQ(script.exitCode(), 0);
    EXPECT_TRUE(script.readAllStandardOutput().contains("nothing to register"));
    EXPECT_TRUE(QFile::exists(QStringLiteral(HEADLINER_PROGRAM_DIR) + "/run.bat"));
}

// Records the order in which windows receive their close events.
struct CloseOrder : QObject {
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            closed.append(watched->objectName());
        // Returning false lets each close event reach its window as usual.
        return false;
    }
    QStringList closed;
};

TEST(OpenWindows, ClosesEveryWindowNewestFirst)
{
    platform::desktop::OpenWindows open;
    CloseOrder order;
    QWidget first, second, third;
    QWidget neverShown;
    // neverShown is watched too, and its absence from the expected list shows that a window never
    // shown is not closed.
    for (QWidget* window : {&first, &second, &third, &neverShown})
        window->installEventFilter(&order);
    first.setObjectName("first");
    second.setObjectName("second");
    third.setObjectName("third");
    first.show();
    third.show();
    second.show();
    second.hide();  // hidden but still there: closed as well

    open.closeAll();
    // The windows were shown first, third, second; closing newest first reverses that order to
    // second, third, first.
    EXPECT_EQ(order.closed, (QStringList{"second", "third", "first"}));
    EXPECT_FALSE(first.isVisible() || third.isVisible());
}

TEST(MessageBoxes, AnswerWithTheButtonPressed)
{
    using namespace platform::desktop;
    struct Case {
        MessageButtons buttons;
        QMessageBox::StandardButton press;
        MessageAnswer answer;
    };
    const Case cases[] = {{MessageButtons::Ok, QMessageBox::Ok, MessageAnswer::Ok},
                          {MessageButtons::YesNo, QMessageBox::Yes, MessageAnswer::Yes},
                          {MessageButtons::YesNo, QMessageBox::No, MessageAnswer::No}};
    for (const Case& c : cases) {
        QString title;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // With a zero delay the lambda runs once the box's modal loop is processing events. It
        // records the title and icon, then presses the chosen button so that ask returns.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            icon = box->icon();
            box->button(c.press)->click();
        });
        const MessageAnswer answer = systemMessageBoxes().ask(
            {nullptr, "Title", "Text", MessageIcon::Exclamation, c.buttons});
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(title, "Title");
        // The Exclamation icon is expected to appear as QMessageBox::Warning.
        EXPECT_EQ(icon, QMessageBox::Warning);
    }
}

// Their texts carry locations and parser messages: shown as written.
TEST(MessageBoxes, ShowTheirTextAsWrittenNeverAsMarkup)
{
    using namespace platform::desktop;
    const QString text = QStringLiteral("<b>bold</b> &amp; file:///tmp/<i>x</i>");
    Qt::TextFormat format = Qt::AutoText;
    QString shown;
    // Reads the box's text label while it is open, then dismisses the box so that exclamation
    // returns.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        format = label->textFormat();
        shown = label->text();
        box->button(QMessageBox::Ok)->click();
    });
    systemMessageBoxes().exclamation(nullptr, "Title", text);
    // A PlainText format is what keeps tags and entities in the text from being rendered as
    // markup.
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(shown, text);
}

} // namespace
