// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/WebAddress.h"

namespace platform {
namespace {

// The address a browser would read from an attribute: tabs and line breaks
// dropped wherever they are, control characters and spaces trimmed.
QString asBrowsersReadIt(const QString& written)
{
    QString text;
    text.reserve(written.size());
    for (const QChar c : written) {
        if (c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            text.append(c);
    }
    qsizetype first = 0;
    qsizetype last = text.size();
    // Every code unit at or below 0x20 counts as blank here, which is all C0 control characters
    // and the space.
    while (first < last && text.at(first).unicode() <= 0x20)
        ++first;
    while (last > first && text.at(last - 1).unicode() <= 0x20)
        --last;
    return text.mid(first, last - first);
}

} // namespace

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty()
        && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

QString webAddress(const QString& written, const QUrl& base)
{
    const QString text = asBrowsersReadIt(written);
    if (text.isEmpty())
        return {};
    const QUrl url(text, QUrl::TolerantMode);
    if (!url.isValid())
        return {};
    const QUrl resolved = url.isRelative() ? base.resolved(url) : url;
    return isWebAddress(resolved) ? resolved.toString(QUrl::FullyEncoded) : QString();
}

QString linkAddress(const QString& written, const QUrl& base)
{
    const QUrl url(asBrowsersReadIt(written), QUrl::TolerantMode);
    // A mailto with a non-empty path is returned without resolving against `base`; everything else
    // goes to webAddress, which cleans the written text again itself.
    if (url.isValid() && url.scheme() == QLatin1String("mailto") && !url.path().isEmpty())
        return url.toString(QUrl::FullyEncoded);
    return webAddress(written, base);
}

} // namespace platform
