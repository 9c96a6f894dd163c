// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts the way the program does as far as the web engine is concerned,
// shows the news page template in the program's locked-down page and profile, and stays
// a few seconds with it. Prints "page shown" and exits 0 when the page
// loaded and its renderer lived on; anything else exits non-zero.
//
//   web_page_probe DATA_FOLDER
#include "platform/Folders.h"
#include "platform/UserDataFolder.h"
#include "platform/desktop/BrowserOpener.h"
#include "platform/web/LockedPage.h"
#include "platform/web/NewsProfile.h"
#include "platform/web/RootSandbox.h"
#include "platform/web/TemplateScheme.h"

#include <QApplication>
#include <QTimer>
#include <QWebEngineView>

#include <cstdio>

namespace {

constexpr int StayMs = 3000;
constexpr int GiveUpMs = 60000;

enum Status { Shown = 0, WrongUsage = 2, NotLoaded = 3, RendererDied = 4, TimedOut = 5 };

// The page and its view go before the application, which owns the profile.
int showOnePage(const QString& dataFolder)
{
    platform::setUserDataFolder(dataFolder);
    const platform::Folders folders(QStringLiteral(HEADLINER_PROGRAM_DIR), dataFolder);
    QWebEngineView view;
    view.setPage(new platform::web::LockedPage(platform::web::newsProfile(folders),
                                               &platform::desktop::systemBrowser(), &view));
    QObject::connect(view.page(), &QWebEnginePage::renderProcessTerminated, qApp,
                     [] { QCoreApplication::exit(RendererDied); });
    QObject::connect(view.page(), &QWebEnginePage::loadFinished, qApp, [](bool ok) {
        if (!ok) {
            QCoreApplication::exit(NotLoaded);
            return;
        }
        std::puts("page shown");
        std::fflush(stdout);
        QTimer::singleShot(StayMs, qApp, [] { QCoreApplication::exit(Shown); });
    });
    QTimer::singleShot(GiveUpMs, qApp, [] { QCoreApplication::exit(TimedOut); });
    view.show();
    view.load(platform::web::templateUrl());
    return QCoreApplication::exec();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return WrongUsage;
    const bool sandboxOff = platform::web::turnSandboxOffForRoot();
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    platform::web::registerTemplateScheme();
    QApplication app(argc, argv);
    if (sandboxOff)
        platform::web::reportSandboxOff();
    return showOnePage(QString::fromLocal8Bit(argv[1]));
}
