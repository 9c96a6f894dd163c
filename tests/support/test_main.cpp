// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/WebApplication.h"

#include <QApplication>
#include <gtest/gtest.h>

// Every test program runs with a QApplication, headless unless told otherwise.
int main(int argc, char** argv)
{
    testsupport::prepareWebApplication();
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // Objects a test left to deferred deletion (transfers it aborted, their
    // network replies) go now, so a leak check sees only real leaks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}
