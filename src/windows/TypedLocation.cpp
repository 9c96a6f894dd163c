// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/TypedLocation.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace windows {
namespace {

// localhost, a dotted IPv4 address, or a dotted name whose last label is
// letters; then a port, a path, or both.
bool startsWithHostName(const QString& text)
{
    static const QRegularExpression hostThenPortOrPath(
        QStringLiteral(R"(^(localhost|\d{1,3}(\.\d{1,3}){3}|([a-z0-9]([a-z0-9-]*[a-z0-9])?\.)+[a-z]{2,}))"
                       R"((:\d{1,5}(/|$)|/))"),
        QRegularExpression::CaseInsensitiveOption);
    return hostThenPortOrPath.match(text).hasMatch();
}

} // namespace

QString typedLocation(const QString& text)
{
    const QString location = text.trimmed();
    if (startsWithHostName(location) && !QFileInfo::exists(location))
        return QStringLiteral("http://") + location;
    return location;
}

} // namespace windows
