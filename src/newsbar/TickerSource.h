#pragma once

#include "platform/HttpFetch.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

// Where the bar's headlines come from and how they are read.
namespace ticker {

// The ticker data file; fixed when the program is built.
QUrl defaultAddress();

// A ticker file is small: refuse anything over 1 MiB, and give up when the
// transfer has run for a minute, whether or not the server still sends.
platform::FetchLimits fetchLimits();

// The downloaded bytes as text: UTF-8 when they are valid UTF-8, otherwise
// one character per byte (Latin-1), so that no byte is lost or reordered.
QString decode(const QByteArray& body);

} // namespace ticker
