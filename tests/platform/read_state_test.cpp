// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ReadState.h"
#include "support/TestFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::ReadState;
using testsupport::readFile;
using testsupport::writeFile;

namespace {

// Each test gets its own empty temporary folder, and the clock is a plain field that a test moves
// forward between calls.
class ReadStateTest : public ::testing::Test {
protected:
    // The "Headliner" subfolder does not exist at the start of a test; the first markRead has to
    // create it together with the file.
    QString path() const { return folder.path() + "/Headliner/readstate.json"; }
    // Each call builds a new ReadState on the same file, so a fresh object shows only what reached
    // the disk. The lambda reads `clock` when it is called, so a clock moved later is seen by the
    // next object.
    ReadState state() const { return ReadState(path(), [this] { return clock; }); }

    QTemporaryDir folder;
    QDateTime clock{QDate(2026, 3, 14), QTime(10, 0)};
};

TEST_F(ReadStateTest, LivesBesideTheSettings)
{
    EXPECT_EQ(ReadState::besideSettings("/home/u/.config/Headliner/settings.json"),
              "/home/u/.config/Headliner/readstate.json");
}

TEST_F(ReadStateTest, WhatWasReadSurvivesARestartUntilUnseenForSixtyDays)
{
    ASSERT_TRUE(state().markRead({"http://a.example/1", "http://a.example/2"}));
    // Only the owner may read or write. ReadUser and WriteUser are Qt's view for the current user,
    // and they match the owner bits when the test runs as the file's owner.
    EXPECT_EQ(QFile::permissions(path()), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser
                                              | QFileDevice::WriteUser);

    // A second object on the same file stands for a restart. It sees only what the first object
    // wrote.
    ReadState again = state();
    EXPECT_TRUE(again.isRead("http://a.example/1"));
    EXPECT_FALSE(again.isRead("http://a.example/3"));
    // markNew takes one address off the read list, and a later object no longer counts it as read.
    ASSERT_TRUE(again.markNew("http://a.example/2"));
    EXPECT_FALSE(state().isRead("http://a.example/2"));

    // Still in the news fifty days on: kept another sixty from then.
    clock = clock.addDays(50);
    // keepSeen restarts the sixty-day count for an address from the current clock. Here that is
    // day 50 after the mark, so the address now runs until day 110.
    ASSERT_TRUE(state().keepSeen({"http://a.example/1"}));
    // Exactly ForgetAfterDays after the last sighting the entry is still read. One day later it is
    // dropped.
    clock = clock.addDays(ReadState::ForgetAfterDays);
    EXPECT_TRUE(state().isRead("http://a.example/1"));
    clock = clock.addDays(1);
    EXPECT_FALSE(state().isRead("http://a.example/1"));
}

TEST_F(ReadStateTest, ADamagedFileCountsAsEmptyAndIsKeptAsideAtTheFirstChange)
{
    // There are three damaged cases: JSON cut off mid-value, a top-level array instead of an
    // object, and "read" as an array instead of a map.
    for (const QByteArray& damaged : {QByteArray("{\"read\": {\"x\": "), QByteArray("[1, 2]"),
                                      QByteArray("{\"read\": [\"x\"]}")}) {
        // Each round overwrites the previous round's file with the next damaged case.
        writeFile(QFileInfo(path()).absolutePath(), "readstate.json", damaged);
        ReadState read = state();
        EXPECT_FALSE(read.isRead("x")) << damaged.toStdString();
        // The first change rewrites the file. Before that, the damaged bytes are moved aside to
        // "<name>.bad" unchanged.
        ASSERT_TRUE(read.markRead({"y"}));
        EXPECT_EQ(readFile(path() + ".bad"), damaged);
        // After the change, the rewritten file loads normally and keeps the new mark.
        EXPECT_TRUE(state().isRead("y"));
    }
}

TEST_F(ReadStateTest, AnEntryWithoutADayIsSkippedAlone)
{
    // Only "x" carries a date in the expected form. A number ("y") and text that is not a date
    // ("z") drop just their own entry.
    writeFile(QFileInfo(path()).absolutePath(), "readstate.json",
              R"({"read": {"x": "2026-03-10", "y": 7, "z": "yesterday"}})");
    ReadState read = state();
    EXPECT_TRUE(read.isRead("x"));
    EXPECT_FALSE(read.isRead("y"));
    EXPECT_FALSE(read.isRead("z"));
}

} // namespace
