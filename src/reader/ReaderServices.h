// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Folders.h"
#include "platform/desktop/DesktopServices.h"
#include "windows/PageFeeds.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>

// The maker's web address of the first caption and the "Tools" button, a
// build setting; empty when none was given.
QString defaultHomeUrl();

// Everything the reader window takes from outside. The defaults are the
// program's own; tests point the store and the folders at temporary ones,
// fix the clock and shorten the refresh timer.
struct ReaderServices {
    platform::desktop::DesktopServices desktop;
    QString settingsFile;    // empty: the user's settings file
    platform::Folders folders = platform::Folders::ofThisProgram();
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    std::chrono::milliseconds refreshInterval{60000};
    QString homeUrl = defaultHomeUrl();
    // How the settings dialog's "Save Feed" tells a web page from a feed.
    windows::PageFeedsLookup pageFeeds = windows::fetchPageFeeds;
};
