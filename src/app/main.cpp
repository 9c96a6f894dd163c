#include "newsbar/frmdesktop.h"
#include "platform/web/TemplateScheme.h"
#include "reader/ReaderLauncher.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The embedded browser shares its graphics context with the widgets.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The page template's scheme must be known before the application starts.
    platform::web::registerTemplateScheme();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Headliner");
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
    bar.start();
    return app.exec();
}
