// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using platform::SingleInstance;

// Also the stem of the lock file: the tests below expect folder/headliner.lock.
const QString Name = QStringLiteral("headliner");

class SingleInstanceTest : public ::testing::Test {
protected:
    // Created afresh for each test and removed after it, so no claim outlives its test.
    QTemporaryDir runtime;
    // Below the runtime folder, so the instance makes it itself.
    QString folder() const { return runtime.path() + QStringLiteral("/run"); }
};

TEST_F(SingleInstanceTest, ASecondStartTellsTheFirstAndTheFirstHearsIt)
{
    // claim() has to happen before the spy is made, because the spy watches only requests that
    // come later.
    SingleInstance first(folder(), Name);
    ASSERT_EQ(first.claim(), SingleInstance::Claim::First) << first.errorText().toStdString();
    QSignalSpy asked(&first, &SingleInstance::activationRequested);

    SingleInstance second(folder(), Name);
    // Told means the second claim reached the first instead of taking the lock.
    EXPECT_EQ(second.claim(), SingleInstance::Claim::Told);
    // wait() spins the event loop, which lets the first instance's server take the second one's
    // message.
    EXPECT_TRUE(asked.wait(5000));
    EXPECT_EQ(asked.count(), 1);

    // Checks the group and other read bits on the folder that claim() created, since it did not
    // exist beforehand.
    EXPECT_EQ(QFile::permissions(folder()) & (QFile::ReadGroup | QFile::ReadOther), 0)
        << "the folder it made is the user's alone";
}

TEST_F(SingleInstanceTest, TheLockIsFreeAgainOnceTheFirstHasEnded)
{
    {
        SingleInstance first(folder(), Name);
        // first is destroyed at the closing brace, and that must release the lock for next.
        ASSERT_EQ(first.claim(), SingleInstance::Claim::First);
    }
    SingleInstance next(folder(), Name);
    EXPECT_EQ(next.claim(), SingleInstance::Claim::First) << next.errorText().toStdString();
}

TEST_F(SingleInstanceTest, OtherNamesAreOtherInstances)
{
    SingleInstance first(folder(), Name);
    // Same folder, different names: neither claim gets in the other's way.
    SingleInstance other(folder(), QStringLiteral("other"));
    EXPECT_EQ(first.claim(), SingleInstance::Claim::First);
    EXPECT_EQ(other.claim(), SingleInstance::Claim::First);
}

TEST_F(SingleInstanceTest, AHolderThatNeverListensIsReportedNotWaitedForEver)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    // Owner-only permissions, so the folder passes the check that
    // AFolderOthersMayWriteGuardsNothing fails.
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QLockFile held(folder() + QStringLiteral("/headliner.lock"));
    // This process holds the lock but runs no server, so the late claim can find nobody to tell.
    ASSERT_TRUE(held.tryLock(0));

    SingleInstance late(folder(), Name);
    EXPECT_EQ(late.claim(), SingleInstance::Claim::NoAnswer);
    EXPECT_TRUE(late.errorText().contains(QStringLiteral("does not answer"))) << late.errorText().toStdString();
}

TEST_F(SingleInstanceTest, AFolderOthersMayWriteGuardsNothing)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    // A folder that others may write is reported as Unguarded, and no lock file is made there.
    QFile::setPermissions(folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                                        | QFile::WriteOther | QFile::ExeOther);
    SingleInstance instance(folder(), Name);
    EXPECT_EQ(instance.claim(), SingleInstance::Claim::Unguarded);
    EXPECT_FALSE(QFile::exists(folder() + QStringLiteral("/headliner.lock")));
}

} // namespace
