// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/StoredValues.h"

#include "model/NewsError.h"
#include "model/WholeNumber.h"

namespace storedvalues {

std::optional<std::int32_t> wholeNumber(const QString& text)
{
    // A NewsError from the conversion becomes no value here rather than reaching the caller.
    try {
        return model::toWholeNumber(text, SettingsSection);
    } catch (const model::NewsError&) {
        return std::nullopt;
    }
}

std::optional<bool> boolean(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    // Text that is neither word nor number gives no value; "0" and "0.0" give false, "-1" gives
    // true.
    const double number = trimmed.toDouble(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return number != 0;
}

QString booleanText(bool value)
{
    // The words boolean() reads back, so a written value converts to itself.
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace storedvalues
