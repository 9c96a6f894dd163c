// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web/NewsProfile.h"

#include "platform/Folders.h"
#include "platform/UserDataFolder.h"
#include "platform/web/TemplateScheme.h"

#include <QCoreApplication>
#include <QHash>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>

namespace platform::web {
namespace {

// The profile is a child of the application object, so it is never freed before the application
// ends; the user data and cache folders are kept apart so the cache can be cleared alone.
QWebEngineProfile* makeDiskProfile()
{
    // A named profile is a disk-based one.
    auto* profile = new QWebEngineProfile(QStringLiteral("Headliner"), QCoreApplication::instance());
    // Cookies and site storage are kept; the caches may be thrown away.
    profile->setPersistentStoragePath(platform::userDataFolder() + QStringLiteral("/web"));
    profile->setCachePath(platform::userCacheFolder() + QStringLiteral("/web"));
    profile->setPersistentCookiesPolicy(QWebEngineProfile::AllowPersistentCookies);
    return profile;
}

// With onDisk false the profile has no name, which makes it an off-the-record one that keeps
// nothing on disk; the scheme handler is the profile's child and lives as long as it does.
QWebEngineProfile* makeProfile(const QString& templatesFolder, bool onDisk)
{
    QWebEngineProfile* profile = onDisk ? makeDiskProfile() : new QWebEngineProfile(QCoreApplication::instance());
    profile->installUrlSchemeHandler(kTemplateScheme, new TemplateSchemeHandler(templatesFolder, profile));
    // Each download is cancelled the moment it is requested, so no page can save a file.
    QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile,
                     [](QWebEngineDownloadRequest* download) { download->cancel(); });
    return profile;
}

} // namespace

QWebEngineProfile* newsProfile(const platform::Folders& folders)
{
    // One profile per templates folder for the whole run; entries are never removed.
    static QHash<QString, QWebEngineProfile*> profiles;
    const QString templatesFolder = folders.besideProgram(QStringLiteral("templates"));
    // operator[] inserts a null entry for a new folder, so size() already counts it: the first
    // folder ever seen gives size 1 and a disk profile, a second folder gives size 2 and an
    // off-the-record one.
    QWebEngineProfile*& profile = profiles[templatesFolder];
    if (!profile)
        profile = makeProfile(templatesFolder, profiles.size() == 1);
    return profile;
}

} // namespace platform::web
