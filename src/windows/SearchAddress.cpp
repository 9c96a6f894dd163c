// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/SearchAddress.h"

namespace windows {
namespace {

// The "%" signs of the rls value stand for themselves; written as "%25" they
// keep their meaning once the address is parsed as a URL.
const QString FixedAddress = QStringLiteral(
    "https://www.google.com/search?hl=en&lr=&rls=GLHY%257LMIJD%256T1589-75%251YTQJJ%256Top&q=");

} // namespace

QString searchAddressText(const QString& phrase)
{
    return FixedAddress + QString::fromLatin1(QUrl::toPercentEncoding(phrase));
}

QUrl searchAddress(const QString& phrase)
{
    return QUrl(searchAddressText(phrase), QUrl::StrictMode);
}

} // namespace windows
