// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program writes holds the user's news or feed list, and a feed
// address can carry a private token: only the user may read those files,
// also where an older file that others could read is replaced, and the
// folders the program makes for them are the user's alone.

#include "model/OpmlExport.h"
#include "model/clsNews.h"
#include "newsbar/TickerFile.h"
#include "platform/DataFolder.h"
#include "platform/SettingsStore.h"
#include "platform/UserDataFolder.h"
#include "reader/ExternalBrowser.h"
#include "support/DesktopDoubles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <string>

namespace {

// The permission bits in octal, as "0600"; "none" for a missing file.
std::string modeOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return "none";
    return QString::asprintf("%04o", unsigned(status.st_mode & 07777)).toStdString();
}

struct FileKind {
    const char* name;
    QString relativePath;  // in the data folder
    // The folders on the way that the writer makes, outermost first.
    QStringList madeFolders;
    std::function<bool(const QString& path)> write;
};

// Files go to the per-user data folder, as for an installed program: the
// folders there are the program's to make. The style sheets stay beside the
// test program.
class FileModes : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::setFolderCheck([](const QString&) { return false; });
        platform::setUserDataFolder(userFolder.path() + "/data");
    }
    void TearDown() override
    {
        platform::setFolderCheck({});
        platform::setUserDataFolder({});
    }
    QTemporaryDir userFolder;
};

TEST_F(FileModes, NewsAndFeedListFilesAreTheUsersAlone)
{
    testsupport::RecordingBrowser opener;
    const FileKind kinds[] = {
        {"day file", "xml/rss_031426.xml", {"", "xml"},
         [](const QString& path) { return model::clsNews().TrySave(path, 1); }},
        {"directory export", "xml/ocs_031426.xml", {"", "xml"},
         [](const QString& path) { return model::clsNews().TrySave(path, 2); }},
        {"ticker file", "xml/ticker.dat", {"", "xml"},
         [](const QString& path) { return ticker::save(path, {{"Headline", "http://example.org/"}}); }},
        {"page for the default browser", "templates/tmp.htm", {"", "templates"},
         [&opener](const QString& path) {
             reader::ExternalBrowser(opener, platform::Folders::ofThisProgram()).ShowInExternalBrowser("<p>news</p>");
             return QFileInfo::exists(path);
         }},
        {"settings file", "config/Headliner/settings.json", {"", "config", "config/Headliner"},
         [](const QString& path) { return platform::SettingsStore(path).SaveSetting("Settings", "GotoLink", "False"); }},
        {"feed list export", "feeds.opml", {},
         [](const QString& path) {
             return model::writeOpmlFile(path, {{"http://example.org/rss?token=secret", "Mine"}});
         }},
    };
    for (const FileKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        QDir(platform::dataFolder()).removeRecursively();
        if (kind.madeFolders.isEmpty())
            QDir().mkpath(platform::dataFolder());
        const QString path = platform::dataPath(kind.relativePath);

        ASSERT_TRUE(kind.write(path));
        EXPECT_EQ(modeOf(path), "0600");
        for (const QString& folder : kind.madeFolders)
            EXPECT_EQ(modeOf(platform::dataPath(folder)), "0700") << folder.toStdString();

        // A file left readable by an older version is replaced by a private one.
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0644), 0);
        ASSERT_TRUE(kind.write(path));
        EXPECT_EQ(modeOf(path), "0600");
    }
}

TEST_F(FileModes, FoldersAlreadyThereKeepTheirMode)
{
    const QString xml = platform::dataPath("xml");
    ASSERT_TRUE(QDir().mkpath(xml));
    ASSERT_EQ(::chmod(QFile::encodeName(xml).constData(), 0755), 0);
    ASSERT_TRUE(ticker::save(platform::dataPath("xml/ticker.dat"), {{"Headline", ""}}));
    EXPECT_EQ(modeOf(xml), "0755");
    EXPECT_EQ(modeOf(platform::dataPath("xml/ticker.dat")), "0600");
}

} // namespace
