// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NewsBarTestSupport.h"

#include "newsbar/TickerStrip.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace newsbartest;

namespace {

// The bar, shown on an X display whose program runs inside a private D-Bus
// session with the accessibility bus always on, answers a screen reader:
// a python script reads the headlines over the bus and presses the first.
// This program runs itself a second time for the bar; the tests that do
// that work are disabled so that they run only when asked for by name. With
// the bus, accessibility is active there, which it cannot be offscreen.
const char* const BarSide = "BarOnTheAccessibilityBus.*";

QString scriptPath()
{
    return QDir(QStringLiteral(HEADLINER_FIXTURES_DIR)).filePath("../newsbar/screen_reader.py");
}

// The system's python first: the bindings come as a Debian package, and
// the python3 found first on the path may be another one.
QString pythonWithPyatspi()
{
    for (const QString& python : {QStringLiteral("/usr/bin/python3"), QStringLiteral("python3")}) {
        QProcess probe;
        probe.start(python, {"-c", "import pyatspi"});
        if (probe.waitForFinished(10000) && probe.exitStatus() == QProcess::NormalExit
            && probe.exitCode() == 0)
            return python;
    }
    return {};
}

// Why the bus test cannot run here, or empty when it can.
QString missingTools()
{
    for (const char* tool : {"Xvfb", "dbus-run-session", "dbus-send"}) {
        if (QStandardPaths::findExecutable(tool).isEmpty())
            return QStringLiteral("%1 is not installed").arg(tool);
    }
    if (!QFileInfo::exists(QStringLiteral("/usr/share/dbus-1/services/org.a11y.Bus.service")))
        return QStringLiteral("at-spi2-core is not installed");
    if (pythonWithPyatspi().isEmpty())
        return QStringLiteral("python3-pyatspi is not installed");
    return {};
}

// An X server on a display it picks itself; empty when none would start.
struct PrivateDisplay {
    PrivateDisplay()
    {
        server.start(QStringLiteral("Xvfb"), {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0",
                                              "1024x768x24"});
        if (server.waitForReadyRead(10000))
            name = ":" + QString::fromLatin1(server.readLine()).trimmed();
    }
    ~PrivateDisplay()
    {
        server.terminate();
        server.waitForFinished(5000);
    }
    QProcess server;
    QString name;
};

TEST(ScreenReader, FindsTheHeadlinesOnTheAccessibilityBus)
{
    if (const QString missing = missingTools(); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    PrivateDisplay display;
    if (display.name.size() < 2)
        GTEST_SKIP() << "no X server would start";

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display.name);
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    environment.remove("DBUS_SESSION_BUS_ADDRESS");
    environment.remove("AT_SPI_BUS_ADDRESS");
    QProcess bar;
    bar.setProcessEnvironment(environment);
    bar.setProcessChannelMode(QProcess::MergedChannels);
    bar.start(QStringLiteral("dbus-run-session"),
              {"--", QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_filter=") + BarSide,
               "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(bar.waitForFinished(30000)) << "the bar did not end";
    const std::string output = bar.readAll().toStdString();
    if (output.find("[==========] Running") == std::string::npos)
        GTEST_SKIP() << "the D-Bus session would not start: " << output;
    if (output.find("[  SKIPPED ]") != std::string::npos)
        GTEST_SKIP() << output;
    EXPECT_EQ(bar.exitStatus(), QProcess::NormalExit) << output;
    EXPECT_EQ(bar.exitCode(), 0) << output;
    EXPECT_NE(output.find("[  PASSED  ]"), std::string::npos) << output;
    EXPECT_EQ(output.find("[  FAILED  ]"), std::string::npos) << output;
}

struct BarOnTheAccessibilityBus : ::testing::Test {
    void SetUp() override
    {
        if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("xcb"))
            GTEST_SKIP() << "runs only on an X display, started by ScreenReader";
        // Qt joins the accessibility bus once its launcher runs, which a
        // first call on the session bus brings about; it joins in the background.
        QProcess launch;
        launch.start(QStringLiteral("dbus-send"), {"--session", "--print-reply", "--dest=org.a11y.Bus",
                                                   "/org/a11y/bus", "org.a11y.Bus.GetAddress"});
        if (!launch.waitForFinished(10000) || launch.exitCode() != 0)
            GTEST_SKIP() << "the accessibility bus would not start: "
                         << launch.readAllStandardError().toStdString();
        ASSERT_TRUE(waitUntil([] { return QAccessible::isActive(); }, 10000))
            << "the bar never joined the accessibility bus";
    }
};

TEST_F(BarOnTheAccessibilityBus, DISABLED_AnswersAScreenReader)
{
    ShownHeadlines shown;
    QProcess reader;
    reader.setProcessChannelMode(QProcess::MergedChannels);
    reader.start(pythonWithPyatspi(), {scriptPath(), QString::number(QCoreApplication::applicationPid()),
                                             "Alpha", "Bravo", "Charlie"});
    // The bar answers the script's questions from its event loop.
    ASSERT_TRUE(waitUntil([&reader] { return reader.state() == QProcess::NotRunning; }, 20000));
    const QString said = QString::fromUtf8(reader.readAll());
    EXPECT_EQ(reader.exitCode(), 0) << said.toStdString();
    EXPECT_EQ(shown.fixture.browser.opened, QList<QUrl>{ShownHeadlines::linkOf("Alpha")})
        << said.toStdString();
}

} // namespace

namespace {

std::vector<QAccessible::Event>* recorded = nullptr;
QObject* recordedObject = nullptr;

void recordEvent(QAccessibleEvent* event)
{
    if (recorded && event->object() == recordedObject)
        recorded->push_back(event->type());
}

TEST_F(BarOnTheAccessibilityBus, DISABLED_TellsOfTheHeadlinesInViewOnlyWhenTheyChange)
{
    ShownHeadlines shown;
    shown.strip().setLeftTwips(-10);  // the first step after the layout tells what is in view
    std::vector<QAccessible::Event> events;
    recorded = &events;
    recordedObject = &shown.strip();
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(recordEvent);

    // 160 steps: "Delta" comes in at about -480, "Alpha" leaves at -1500.
    for (int left = -20; left >= -1600; left -= 10)
        shown.strip().setLeftTwips(left);

    QAccessible::installUpdateHandler(before);
    recorded = nullptr;
    EXPECT_EQ(std::count(events.begin(), events.end(), QAccessible::ObjectReorder), 2);
}

} // namespace
