#include "platform/web/NewsProfile.h"

#include "platform/UserDataFolder.h"
#include "platform/web/TemplateScheme.h"

#include <QCoreApplication>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

namespace platform::web {
namespace {

QWebEngineProfile* makeProfile()
{
    // A named profile is a disk-based one.
    auto* profile = new QWebEngineProfile(QStringLiteral("Headliner"), QCoreApplication::instance());
    const QString folder = platform::userDataFolder() + QStringLiteral("/web");
    profile->setPersistentStoragePath(folder);
    profile->setCachePath(folder + QStringLiteral("/cache"));
    profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
    profile->installUrlSchemeHandler(kTemplateScheme, new TemplateSchemeHandler(profile));
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile,
                     [](QWebEngineDownloadRequest* download) { download->cancel(); });
    return profile;
}

} // namespace

QWebEngineProfile* newsProfile()
{
    static QWebEngineProfile* profile = makeProfile();
    return profile;
}

} // namespace platform::web
