// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/HttpFetch.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

// Where the bar's headlines come from and how they are read.
namespace ticker {

// The ticker data file's web address, fixed when the program is built; empty
// (the default) when the bar shows the headlines of the user's own feeds.
QUrl defaultAddress();

// A ticker file is small: refuse anything over 1 MiB, and give up when the
// transfer has run for a minute, whether or not the server still sends.
platform::FetchLimits fetchLimits();

// The downloaded bytes as text: UTF-8 when they are valid UTF-8, otherwise
// one character per byte (Latin-1), so that no byte is lost or reordered.
QString decode(const QByteArray& body);

} // namespace ticker
