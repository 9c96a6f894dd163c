// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"
#include "newsbar/frmdesktop.h"
#include "platform/SingleInstance.h"
#include "platform/desktop/DisplayPlatform.h"
#include "platform/web/RootSandbox.h"
#include "platform/web/TemplateScheme.h"
#include "reader/ReaderLauncher.h"

#include <QApplication>

#include <cstdio>
#include <optional>

namespace {

constexpr int Success = 0;
constexpr int Failure = 1;

// A later start asked for the bar: it may be hidden behind other windows
// or minimised.
void bringForward(QWidget& bar)
{
    bar.setWindowState(bar.windowState() & ~Qt::WindowMinimized);
    bar.show();
    bar.raise();
    bar.activateWindow();
}

// The exit status when another Headliner of this user is running (and has
// been told of this start); nothing when this one is to start.
std::optional<int> leaveToRunningOne(platform::SingleInstance& instance)
{
    switch (instance.claim()) {
    case platform::SingleInstance::Claim::First:
        return std::nullopt;
    case platform::SingleInstance::Claim::Told:
        return Success;
    case platform::SingleInstance::Claim::NoAnswer:
        std::fprintf(stderr, "headliner: %s\n", qPrintable(instance.errorText()));
        return Failure;
    case platform::SingleInstance::Claim::Unguarded:
        // Better a second bar than none.
        std::fprintf(stderr, "headliner: %s; starting without the one-instance check\n",
                     qPrintable(instance.errorText()));
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto answered = app::answerWithoutDisplay(app::argumentsOf(argc, argv)))
        return *answered;
    platform::desktop::preferX11UnderWayland();
    const bool sandboxOff = platform::web::turnSandboxOffForRoot();
    // The embedded browser shares its graphics context with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The page template's scheme must be known before the application starts.
    platform::web::registerTemplateScheme();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Headliner");
    // Ties the windows to the installed menu entry (icon, name in the task bar).
    QGuiApplication::setDesktopFileName(QStringLiteral("org.headliner.Headliner"));
    if (const auto rejected = app::rejectLeftovers(QCoreApplication::arguments()))
        return *rejected;

    platform::SingleInstance instance(platform::SingleInstance::defaultFolder(), QStringLiteral("headliner"));
    if (const auto status = leaveToRunningOne(instance))
        return *status;
    if (sandboxOff)
        platform::web::reportSandboxOff();
    // The program ends when the bar (or the first-run tutorial) closes it,
    // not when some last window happens to close.
    QApplication::setQuitOnLastWindowClosed(false);

    // Declared before the bar, so that a reader still there at the end goes
    // after the bar, which has closed it (and so saved its settings) by then.
    ReaderLauncher reader;
    frmdesktop bar;
    QObject::connect(&bar, &frmdesktop::myNewsFeedsRequested, &reader, &ReaderLauncher::showReader);
    QObject::connect(&bar, &frmdesktop::addFeedsRequested, &reader, &ReaderLauncher::addFeeds);
    QObject::connect(&bar, &frmdesktop::programEnded, &app, &QCoreApplication::quit,
                     Qt::QueuedConnection);
    QObject::connect(&instance, &platform::SingleInstance::activationRequested, &bar,
                     [&bar] { bringForward(bar); });
    bar.start();
    return app.exec();
}
