#pragma once

#include "platform/desktop/DesktopServices.h"

#include <QDateTime>
#include <QString>

#include <chrono>
#include <functional>

// The maker's web address of the first caption and the "Tools" button, a
// build setting; empty when none was given.
QString defaultHomeUrl();

// Everything the reader window takes from outside. The defaults are the
// program's own; tests point the store and the program folder at temporary
// folders, fix the clock and shorten the refresh timer.
struct ReaderServices {
    platform::desktop::DesktopServices desktop;
    QString settingsFile;    // empty: the user's settings file
    QString programFolder;   // empty: the folder of the program file
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    std::chrono::milliseconds refreshInterval{60000};
    QString homeUrl = defaultHomeUrl();
};
