// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newsbar/HeadlineLink.h"

#include "platform/WebAddress.h"

std::optional<QUrl> webAddressOf(const QString& link)
{
    const QUrl url(link.trimmed());
    if (!platform::isWebAddress(url))
        return std::nullopt;
    return url;
}
