#include "app/CommandLine.h"
#include "newsbar/frmdesktop.h"
#include "platform/SingleInstance.h"
#include "platform/desktop/DisplayPlatform.h"
#include "platform/web/RootSandbox.h"
#include "platform/web/TemplateScheme.h"
#include "reader/ReaderLauncher.h"

#include <QApplication>

#include <cstdio>

namespace {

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
    if (const auto rejected = app::rejectLeftovers(QCoreApplication::arguments()))
        return *rejected;

    platform::SingleInstance instance(platform::SingleInstance::defaultFolder(), QStringLiteral("headliner"));
    switch (instance.claim()) {
    case platform::SingleInstance::Claim::First:
        break;
    case platform::SingleInstance::Claim::Told:
        return 0;
    case platform::SingleInstance::Claim::NoAnswer:
        std::fprintf(stderr, "headliner: %s\n", qPrintable(instance.errorText()));
        return Failure;
    case platform::SingleInstance::Claim::Unguarded:
        // Better a second bar than none.
        std::fprintf(stderr, "headliner: %s; starting without the one-instance check\n",
                     qPrintable(instance.errorText()));
        break;
    }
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
