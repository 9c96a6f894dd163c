// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Build folder that holds headliner, headliner-news and web_page_probe; every test either starts a
// program from here or copies one out of it.
const QString ProgramDir = QStringLiteral(HEADLINER_PROGRAM_DIR);
// The exact line the program writes to stderr when it runs as root; the root checks count how
// often it appears so it is said once, and only by the process that shows pages.
const QByteArray SandboxLine = "headliner: running as root, so web pages run without the browser sandbox";
// Limit in milliseconds for a whole run in runToEnd, and the count startListening polls up to; a
// poll round adds 100 to that count even when its waits end sooner or run longer.
constexpr int FinishMs = 30000;

// finished is false when the run hit FinishMs and was killed; exitCode stays -1 unless the program
// exited normally.
struct ProgramRun {
    bool finished = false;
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Blocks this thread until the program ends, so it only suits programs that need nothing from this
// test's event loop.
ProgramRun runToEnd(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramRun run;
    run.finished = process.waitForFinished(FinishMs);
    // On timeout the process is killed and waited for again, so it is reaped before its output is
    // read and nothing outlives the test.
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    // A crash or a kill gives -1, so it can never pass for a real exit code such as 0 or 2.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Read only after the process has finished, so each buffer holds the whole of its stream;
    // stdout and stderr stay apart.
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

// No display at all, and X11 asked for: a program that made its windows
// here would fail to start its platform.
QProcessEnvironment withoutDisplay()
{
    // Starts from the test's own environment so that PATH and library paths still reach the child.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    // With every display variable gone, xcb cannot connect, so any run that reaches platform
    // start-up fails and writes to stderr.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    return environment;
}

// outputStart is matched as a prefix only, so help text may go on past its first line.
struct AnswerCase {
    const char* program;
    const char* argument;
    QByteArray outputStart;
};

TEST(ProgramStart, HelpAndVersionNeedNoDisplay)
{
    // The version lines join adjacent string literals at compile time, e.g. "headliner "
    // HEADLINER_VERSION "\n" becomes one literal.
    const AnswerCase cases[] = {
        {"headliner", "--help", "Usage: headliner [OPTION]\n"},
        {"headliner", "-h", "Usage: headliner [OPTION]\n"},
        {"headliner", "--version", "headliner " HEADLINER_VERSION "\n"},
        {"headliner", "-v", "headliner " HEADLINER_VERSION "\n"},
        {"headliner-news", "--version", "headliner-news " HEADLINER_VERSION "\n"},
    };
    for (const AnswerCase& c : cases) {
        const ProgramRun run = runToEnd(ProgramDir + '/' + c.program, {c.argument}, withoutDisplay());
        const std::string what = std::string(c.program) + ' ' + c.argument;
        EXPECT_EQ(run.exitCode, 0) << what << ": " << run.err.toStdString();
        EXPECT_TRUE(run.out.startsWith(c.outputStart)) << what << ": " << run.out.toStdString();
        // stderr must be wholly empty: even a Qt platform warning would show that a platform was
        // started.
        EXPECT_EQ(run.err, QByteArray()) << what;
    }
}

TEST(ProgramStart, AWaylandSessionGetsX11)
{
    QProcessEnvironment environment = withoutDisplay();
    // Without QT_QPA_PLATFORM the choice of platform is the program's own, which is what this test
    // checks.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // A Wayland display that nothing serves, so an attempt at Wayland would fail as well as X11.
    environment.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("headliner-test-none"));
    environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    const ProgramRun run = runToEnd(ProgramDir + QStringLiteral("/headliner"), {}, environment);
    EXPECT_NE(run.exitCode, 0) << "there is no display to start on";
    // Qt reports each platform it tried, in the order tried; left alone it
    // would try Wayland first in a Wayland session.
    const qsizetype x11 = run.err.indexOf("qt.qpa.xcb: could not connect to display");
    const qsizetype wayland = run.err.indexOf("\"wayland\"");
    EXPECT_GE(x11, 0) << run.err.toStdString();
    // Passes when Wayland was never tried (-1) or was tried after X11, e.g. x11 at 10 and wayland
    // at 80; wayland at 5 fails.
    EXPECT_TRUE(wayland < 0 || x11 < wayland) << "X11 first: " << run.err.toStdString();
}

// The program copied into a folder of its own (it writes its files beside
// itself) with a home, data and runtime folders of its own.
class ProgramCopy : public ::testing::Test {
protected:
    void SetUp() override
    {
        // QTemporaryDir can fail to create its folder, and then every path below would be
        // meaningless.
        ASSERT_TRUE(root.isValid());
        program = root.path() + QStringLiteral("/bin/headliner");
        ASSERT_TRUE(QDir().mkpath(root.path() + QStringLiteral("/bin")));
        ASSERT_TRUE(QFile::copy(ProgramDir + QStringLiteral("/headliner"), program));
        environment = QProcessEnvironment::systemEnvironment();
        // Each variable points to a folder named after it under root, e.g. root/XDG_RUNTIME_DIR,
        // so runs share nothing with the user's session or with other tests.
        for (const char* name : {"HOME", "XDG_RUNTIME_DIR", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
            environment.insert(QString::fromLatin1(name), root.path() + '/' + QString::fromLatin1(name));
        // offscreen lets the program make windows with no display at all.
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Root or not, the program decides about the web engine's sandbox itself.
        environment.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    }

    // Has to match where the program puts its socket, because tests both connect to it and check
    // whether the file exists.
    QString socketPath() const { return root.path() + QStringLiteral("/XDG_RUNTIME_DIR/headliner.socket"); }

    // Starts the program and waits until it answers on its socket (a socket
    // file left by a killed one does not answer).
    bool startListening(QProcess& process, const QStringList& arguments = {})
    {
        // Starts the program; the caller owns the QProcess and ends it with end().
        process.setProcessEnvironment(environment);
        process.start(program, arguments);
        for (int waited = 0; waited < FinishMs; waited += 100) {
            QLocalSocket socket;
            socket.connectToServer(socketPath());
            // Only a live server accepts the connection; a socket file left by a killed process
            // refuses it, so waiting goes on.
            if (socket.waitForConnected(100))
                return true;
            // A program that has already exited will never listen, so false comes back at once and
            // the caller's ASSERT prints its stderr.
            if (process.waitForFinished(100))
                return false;
        }
        return false;
    }

    static void end(QProcess& process)
    {
        // kill sends SIGKILL on Unix, so the program gets no chance to remove its lock or socket;
        // AStartAfterAKilledOneTakesItsPlace depends on this.
        process.kill();
        process.waitForFinished();
    }

    QTemporaryDir root;
    QString program;
    QProcessEnvironment environment;
};

TEST_F(ProgramCopy, ASecondStartLeavesTheFirstAndExits)
{
    QProcess first;
    // Qt's own options are Qt's, not a usage error.
    ASSERT_TRUE(startListening(first, {QStringLiteral("-platform"), QStringLiteral("offscreen")}))
        << first.readAllStandardError().toStdString();
    // Same environment, so the same runtime folder and socket: the second run has to find the
    // first.
    const ProgramRun second = runToEnd(program, {}, environment);
    // It has to finish within FinishMs instead of staying up as another instance.
    EXPECT_TRUE(second.finished);
    EXPECT_EQ(second.exitCode, 0) << second.err.toStdString();
    EXPECT_EQ(first.state(), QProcess::Running);
    end(first);

    // Only root runs without the sandbox, so only then is SandboxLine expected.
    if (geteuid() == 0) {
        // Read after end(), so this is everything the first process wrote.
        EXPECT_EQ(first.readAllStandardError().count(SandboxLine), 1) << "said once by the running one";
        EXPECT_FALSE(second.err.contains(SandboxLine)) << "not by the one that only knocked";
    }
}

TEST_F(ProgramCopy, AStartAfterAKilledOneTakesItsPlace)
{
    QProcess killed;
    ASSERT_TRUE(startListening(killed)) << killed.readAllStandardError().toStdString();
    end(killed);  // lock and socket file left behind
    // Makes sure a stale socket file really exists, so the next start is tested against it.
    ASSERT_TRUE(QFile::exists(socketPath()));

    QProcess next;
    ASSERT_TRUE(startListening(next)) << next.readAllStandardError().toStdString();
    // A third run exiting 0 shows that the new process owns the socket and answers on it.
    const ProgramRun knocking = runToEnd(program, {}, environment);
    EXPECT_EQ(knocking.exitCode, 0) << "the new one answers: " << knocking.err.toStdString();
    EXPECT_EQ(next.state(), QProcess::Running);
    end(next);
}

TEST_F(ProgramCopy, AnUnknownArgumentIsWrongUsage)
{
    const ProgramRun run = runToEnd(program, {QStringLiteral("--bogus")}, environment);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("headliner: Unknown option 'bogus'.")) << run.err.toStdString();
    // With no socket file, the wrong argument was rejected before any single-instance claim was
    // made.
    EXPECT_FALSE(QFile::exists(socketPath())) << "nothing started";
}

TEST(RootStart, ShowsAPageWithoutTheSandboxAndSaysSoOnce)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root starts without the sandbox";
    // The temporary folder is passed as DATA_FOLDER, the only argument web_page_probe accepts.
    QTemporaryDir data;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With the variable removed, turning the sandbox off is left to the program's own root check.
    environment.remove(QStringLiteral("QTWEBENGINE_DISABLE_SANDBOX"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    const ProgramRun run = runToEnd(ProgramDir + QStringLiteral("/web_page_probe"), {data.path()}, environment);
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The probe prints this only after the page has loaded; a dead renderer or a failed load exits
    // non-zero.
    EXPECT_EQ(run.out, "page shown\n");
    EXPECT_EQ(run.err.count(SandboxLine), 1) << run.err.toStdString();
}

} // namespace
