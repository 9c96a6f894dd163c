// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SettingsStore.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::SettingPairs;
using platform::SettingsStore;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// Each test gets an empty temporary folder, and the settings file lies in a subfolder that does
// not exist yet.
class SettingsStoreTest : public ::testing::Test {
protected:
    QString path() const { return folder.path() + "/Headliner/settings.json"; }
    // Every call makes a new store that reads the file again. Tests that keep one store in a
    // variable check what that object sees, and tests that call store() again check what reached
    // the disk.
    SettingsStore store() const { return SettingsStore(path()); }

    QTemporaryDir folder;
};

TEST_F(SettingsStoreTest, MissingFileGivesDefaultsAndNoSections)
{
    // The third argument is what comes back when the section or key is missing.
    EXPECT_EQ(store().GetSetting("Settings", "BrowserMode", "0"), "0");
    EXPECT_TRUE(store().GetAllSettings("Locations").isEmpty());
    EXPECT_FALSE(store().HasSection("Locations"));
    // Reads and the failed lookups above must not create the file or its folder.
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(SettingsStoreTest, WritesTheDocumentedShapeOwnerOnly)
{
    SettingsStore settings = store();
    ASSERT_TRUE(settings.SaveSetting("Settings", "BrowserMode", "0"));
    ASSERT_TRUE(settings.SaveSetting("Locations", "1", "http://example.org/rss.xml"));

    // The objects are compared as parsed JSON. Object key order does not count there, but the
    // order of the pairs inside each array does.
    const QJsonDocument written = QJsonDocument::fromJson(readFile(path()));
    EXPECT_EQ(written, QJsonDocument::fromJson(R"({"Settings": [["BrowserMode", "0"]],
        "Locations": [["1", "http://example.org/rss.xml"]]})"));
    EXPECT_EQ(QFileInfo(path()).permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                  | QFileDevice::WriteUser);
}

TEST_F(SettingsStoreTest, SectionKeepsWrittenOrderBeyondNine)
{
    SettingPairs locations;
    // The keys are "1" to "12". Sorted as text, "10", "11" and "12" would come before "2". The
    // test needs the section back in the order it was written.
    for (int i = 1; i <= 12; ++i)
        locations.append({QString::number(i), QStringLiteral("feed%1.xml").arg(i)});
    ASSERT_TRUE(store().ReplaceSection("Locations", locations));

    EXPECT_EQ(store().GetAllSettings("Locations"), locations);
}

TEST_F(SettingsStoreTest, AnyTextRoundTrips)
{
    // The string mixes backslashes, quotes, CR, LF, tab, non-ASCII letters, a symbol outside
    // Latin-1 and JSON punctuation. The same string serves as section name, key and value.
    const QString awkward = QStringLiteral("C:\\Feeds\\\"quoted\"\r\n\tcafé \u2603 ]}, [");
    store().SaveSetting(awkward, awkward, awkward);
    EXPECT_EQ(store().GetAllSettings(awkward), (SettingPairs{{awkward, awkward}}));
    // Whatever the text holds, the file stays valid JSON.
    EXPECT_FALSE(QJsonDocument::fromJson(readFile(path())).isNull());
}

TEST_F(SettingsStoreTest, SectionsAndKeysIgnoreLetterCase)
{
    SettingsStore settings = store();
    // SaveSettings writes several pairs into one section in the order given.
    settings.SaveSettings("Settings", {{"GotoLink", "False"}, {"RefreshNewsMin", "60"}});
    // The section and key differ from the stored ones only in letter case, so this call rewrites
    // "GotoLink" and adds no new pair.
    settings.SaveSetting("SETTINGS", "gotolink", "True");

    EXPECT_EQ(settings.GetSetting("settings", "GOTOLINK"), "True");
    // Rewriting a key keeps its place and its first spelling.
    EXPECT_EQ(settings.GetAllSettings("Settings"),
              (SettingPairs{{"GotoLink", "True"}, {"RefreshNewsMin", "60"}}));
}

// A file edited by hand may hold a key twice; reading takes the first, so a
// write must change that one, or it would never be seen.
TEST_F(SettingsStoreTest, RepeatedKeyWrittenWhereItIsRead)
{
    // The same key appears twice, differing only in case. Lookups ignore case, so both pairs match
    // "GotoLink".
    writeFile(folder.path() + "/Headliner", "settings.json",
              R"({"Settings": [["GotoLink", "False"], ["GOTOLINK", "False"]]})");
    store().SaveSetting("Settings", "GotoLink", "True");

    EXPECT_EQ(store().GetSetting("Settings", "GotoLink"), "True");
    // Only the first matching pair changes. The second keeps its own spelling and old value.
    EXPECT_EQ(store().GetAllSettings("Settings"),
              (SettingPairs{{"GotoLink", "True"}, {"GOTOLINK", "False"}}));
}

TEST_F(SettingsStoreTest, DeleteAndReplaceTouchOnlyTheirSection)
{
    SettingsStore settings = store();
    settings.SaveSetting("Settings", "frmMenuPos", "1,2,3,4");
    settings.ReplaceSection("Locations", {{"1", "a"}, {"2", "b"}});
    // A section name in another case names the same section. It replaces the earlier "Locations"
    // pairs and adds no second section.
    settings.ReplaceSection("locations", {{"1", "c"}});
    EXPECT_EQ(settings.GetAllSettings("Locations"), (SettingPairs{{"1", "c"}}));

    // Deleting by yet another spelling removes the section, and the "Settings" section is left as
    // it was.
    settings.DeleteSection("LOCATIONS");
    EXPECT_FALSE(settings.HasSection("Locations"));
    EXPECT_EQ(settings.GetSetting("Settings", "frmMenuPos"), "1,2,3,4");
}

TEST_F(SettingsStoreTest, TwoStoresOnOneFileKeepEachOthersKeys)
{
    // Two stores on one file stand for two windows that share the settings.
    SettingsStore reader = store();
    SettingsStore tree = store();
    reader.SaveSetting("Settings", "BrowserMode", "1");
    tree.SaveSetting("Settings", "frmMenuPos", "1,2,3,4");
    // After both writes, each store sees the key the other one wrote, so neither write dropped the
    // other's key.
    EXPECT_EQ(reader.GetSetting("Settings", "frmMenuPos"), "1,2,3,4");
    EXPECT_EQ(tree.GetSetting("Settings", "BrowserMode"), "1");
}

// Files that are not store documents read as empty and are kept as ".bad"
// when the first write replaces them.
TEST_F(SettingsStoreTest, BadFilesReadEmptyAndAreKeptAtTheFirstWrite)
{
    // Every case is a file that should read as empty. The last one is built with an explicit
    // length of ten, so the bytes after the embedded NUL are kept in the file.
    const QList<QByteArray> badFiles = {
        R"({"Settings": [["BrowserMode", "1"]], "Loc)",  // truncated
        R"(["Settings"])",                                // not an object
        R"({"Settings": {"BrowserMode": "1"}})",          // sections not arrays
        R"({"Settings": [["BrowserMode", 1]]})",          // value not text
        R"({"Settings": [["BrowserMode"]]})",             // not a pair
        R"({"Settings": [["BrowserMode", "1", "2"]]})",   // more than a pair
        QByteArray("\xff\xfe\x00garbage", 10),
    };
    for (const QByteArray& bad : badFiles) {
        SCOPED_TRACE(bad.toStdString());
        // The previous round's ".bad" copy is removed so that the check after the write sees only
        // this round's copy.
        QFile::remove(path() + ".bad");
        writeFile(folder.path(), "Headliner/settings.json", bad);
        SettingsStore settings = store();

        EXPECT_EQ(settings.GetSetting("Settings", "BrowserMode", "default"), "default");
        EXPECT_TRUE(settings.GetAllSettings("Settings").isEmpty());
        // Reading a bad file leaves it exactly as it was. Only a write moves it aside.
        EXPECT_EQ(readFile(path()), bad) << "reading changes nothing";

        // The first write replaces the bad file and keeps its original bytes in
        // "settings.json.bad".
        ASSERT_TRUE(settings.SaveSetting("Settings", "GotoLink", "True"));
        EXPECT_EQ(readFile(path() + ".bad"), bad);
        // Nothing from the bad file is carried into the new one: the section holds only the pair
        // just written.
        EXPECT_EQ(settings.GetAllSettings("Settings"), (SettingPairs{{"GotoLink", "True"}}));
    }
}

// One value edited by hand into another shape costs that value alone.
TEST_F(SettingsStoreTest, ABadPairOrSectionIsSkippedAlone)
{
    // The edits are a number as a value, a one-element pair, a section given as an object, and a
    // number as a key. The good pairs around them must survive.
    const QByteArray edited = R"({"Settings": [["BrowserMode", 1], ["GotoLink", "True"], ["Loose"]],
                                   "Extra": {"a": "b"},
                                   "Locations": [["1", "http://a.example/"], [2, "http://b.example/"],
                                                 ["3", "http://c.example/"]]})";
    writeFile(folder.path(), "Headliner/settings.json", edited);
    SettingsStore settings = store();
    EXPECT_EQ(settings.GetAllSettings("Settings"), (SettingPairs{{"GotoLink", "True"}}));
    EXPECT_EQ(settings.GetAllSettings("Locations"),
              (SettingPairs{{"1", "http://a.example/"}, {"3", "http://c.example/"}}));
    // A section given as an object is not a section at all, so "Extra" is skipped whole.
    EXPECT_FALSE(settings.HasSection("Extra"));

    ASSERT_TRUE(settings.SaveSetting("Settings", "RefreshNewsMin", "5"));
    // Even a file with only some skipped entries is kept aside whole at the first write, so the
    // skipped values can still be recovered.
    EXPECT_EQ(readFile(path() + ".bad"), edited) << "what was skipped is kept aside";
    // The rewrite keeps the two good "Locations" pairs and drops the one with the number key.
    EXPECT_EQ(settings.GetAllSettings("Locations").size(), 2);
}

TEST_F(SettingsStoreTest, UnwritableFolderReportsFailureAndKeepsTheFile)
{
    writeFile(folder.path(), "Headliner/settings.json", R"({"Settings": [["A", "1"]]})");
    // With read and execute only, no new file can be created in the folder, so the save has to
    // fail.
    QFile::setPermissions(folder.path() + "/Headliner", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool written = store().SaveSetting("Settings", "A", "2");
    // Write access comes back before any check, so QTemporaryDir can still remove the folder if an
    // expectation fails.
    QFile::setPermissions(folder.path() + "/Headliner",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // An account such as root writes despite folder permissions. The failure case cannot be shown
    // then, so the test is skipped.
    if (written)
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    // The failed save left the old value on disk.
    EXPECT_EQ(store().GetSetting("Settings", "A"), "1");
}

TEST_F(SettingsStoreTest, UserFileHonoursXdgConfigHome)
{
    // The variable is saved first and put back at the end, so later tests see the environment they
    // started with.
    const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", folder.path().toUtf8());
    // With XDG_CONFIG_HOME set to the temporary folder, the user file is
    // "<folder>/Headliner/settings.json", the same path the fixture uses.
    EXPECT_EQ(SettingsStore::userFilePath(), path());
    qputenv("XDG_CONFIG_HOME", saved);
}

} // namespace
