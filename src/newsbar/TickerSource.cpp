// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newsbar/TickerSource.h"

#include <QStringDecoder>

#ifndef HEADLINER_TICKER_URL
#error "HEADLINER_TICKER_URL is set by the build"
#endif

namespace ticker {

QUrl defaultAddress()
{
    const QString address = QStringLiteral(HEADLINER_TICKER_URL);
    return address.isEmpty() ? QUrl() : QUrl(address);
}

platform::FetchLimits fetchLimits()
{
    platform::FetchLimits limits = platform::FetchLimits::defaults();
    limits.maxBytes = 1024 * 1024;
    // One minute in all, like the request time-out of the transfer: a server
    // that trickles a byte now and then must not keep the strip empty longer.
    limits.inactivityMs = 60 * 1000;
    limits.overallMs = 60 * 1000;
    return limits;
}

QString decode(const QByteArray& body)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(body);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(body);
}

} // namespace ticker
