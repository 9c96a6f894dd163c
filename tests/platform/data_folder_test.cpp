// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/DataFolder.h"
#include "platform/InstallLayout.h"
#include "platform/ProgramFolder.h"
#include "platform/UserDataFolder.h"
#include "support/RedirectedFolders.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The tests point the folders and the check; the fixture puts them back.
struct DataFolderTest : ::testing::Test, testsupport::RedirectedFolders {};

// With the fixture's redirected folders and the default check, a writable program folder is itself
// the data folder, and dataPath appends the relative name after a slash.
TEST_F(DataFolderTest, WritableProgramFolderKeepsTheFilesBesideTheProgram)
{
    EXPECT_EQ(platform::dataFolder(), programFolder.path());
    EXPECT_EQ(platform::dataPath("xml/ticker.dat"), programFolder.path() + "/xml/ticker.dat");
    EXPECT_TRUE(QDir(programFolder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty())
        << "the check leaves nothing behind";
}

TEST_F(DataFolderTest, ReadOnlyProgramFolderSendsThemToThePerUserFolderUnderTheSameNames)
{
    QStringList asked;
    // The replacement check records each folder it is asked about and refuses all of them, so
    // every lookup has to fall back.
    platform::setFolderCheck([&asked](const QString& folder) {
        asked.append(folder);
        return false;
    });
    EXPECT_EQ(platform::dataPath("runms.dat"), userFolder.path() + "/runms.dat");
    EXPECT_EQ(platform::dataFolderFor("/some/other/program"), userFolder.path());
    // Exactly two entries in this order show that each call consulted the check once: first with
    // the redirected program folder, then with the path it was given.
    EXPECT_EQ(asked, (QStringList{programFolder.path(), "/some/other/program"}));
}

TEST_F(DataFolderTest, FolderThatCannotHoldAFileIsNotTaken)
{
    // Below a regular file nobody can create anything, root included.
    testsupport::writeFile(programFolder.path(), "plain", "a file");
    EXPECT_TRUE(platform::folderTakesFiles(programFolder.path()));
    EXPECT_FALSE(platform::folderTakesFiles(programFolder.path() + "/plain"));
    EXPECT_FALSE(platform::folderTakesFiles(programFolder.path() + "/plain/below"));
    // A missing folder is refused even though its parent takes files.
    EXPECT_FALSE(platform::folderTakesFiles(programFolder.path() + "/missing"));
    // With the real check and a program folder that can never exist, dataFolder falls back to the
    // user folder.
    platform::setProgramFolder(programFolder.path() + "/plain/below");
    EXPECT_EQ(platform::dataFolder(), userFolder.path());
}

TEST(UserDataFolder, FollowsXdgDataHome)
{
    QTemporaryDir home;
    const QByteArray old = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", home.path().toUtf8());
    const QString folder = platform::userDataFolder();
    qputenv("XDG_DATA_HOME", old);
    // The trailing slash requires a folder below home, so neither home itself nor a sibling whose
    // name merely starts the same would pass.
    EXPECT_TRUE(folder.startsWith(home.path() + "/")) << folder.toStdString();
}

TEST(InstallLayout, SharedFilesFolderAtItsPlaceFromTheProgramMarksAnInstall)
{
    QTemporaryDir root;
    // Deep enough that the way up from the program folder stays inside root.
    const QString programs = root.path() + "/usr/libexec/headliner";
    const QString shared = QDir::cleanPath(programs + "/" + platform::sharedFilesFromProgram());
    // Checked first so that the folders made below stay inside the temporary root.
    ASSERT_TRUE(shared.startsWith(root.path() + "/")) << shared.toStdString();
    ASSERT_TRUE(QDir().mkpath(programs));

    // Of the three stages (no folder, a folder without an xsl subfolder, then one with it), only
    // the last counts as an install.
    EXPECT_EQ(platform::installedFilesFolderFor(programs), QString()) << "a build tree: nothing there";
    ASSERT_TRUE(QDir().mkpath(shared));
    EXPECT_EQ(platform::installedFilesFolderFor(programs), QString()) << "a folder without style sheets";
    ASSERT_TRUE(QDir().mkpath(shared + "/xsl"));
    EXPECT_EQ(platform::installedFilesFolderFor(programs), shared);
    EXPECT_EQ(platform::installedFilesFolder(), QString()) << "the tests run from the build tree";
}

} // namespace
