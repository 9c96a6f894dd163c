// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "newsbar/StripLayout.h"
#include "newsbar/TickerSource.h"
#include "platform/HttpFetch.h"
#include "platform/TimeBase.h"
#include "platform/desktop/DesktopServices.h"

#include <QLocale>
#include <QUrl>

// Everything the news bar takes from outside. The defaults are the program's
// own; tests replace the desktop services, shrink the time base, point the
// ticker at a local server or file and measure text with fixed widths.
struct NewsBarServices {
    platform::desktop::DesktopServices desktop;
    platform::TimeBase time = platform::TimeBase::real();
    QUrl tickerAddress = ticker::defaultAddress();  // empty: the bar's own ticker file
    QString tickerFile;  // empty: ticker::localFilePath(), looked up at each load
    platform::FetchLimits fetchLimits = ticker::fetchLimits();
    MeasureText measure;  // empty: measured in the headlines' font
    QLocale locale;       // date and time formats of the clock line
};
