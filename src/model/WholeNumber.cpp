// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/WholeNumber.h"

#include "model/NewsError.h"

#include <QRegularExpression>

#include <limits>

namespace model {

std::int32_t toWholeNumber(const QString& text, const QString& source)
{
    // The pattern is tested on the trimmed text, so " 42 " passes, but the error message quotes
    // the text as given. "1.5" and "0x10" are refused here.
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QString trimmed = text.trimmed();
    if (!wholeNumber.match(trimmed).hasMatch())
        throw NewsError(newserr::TypeMismatch,
                        QStringLiteral("Type mismatch: \"%1\" is not a whole number").arg(text), source);
    bool fits = false;
    const qlonglong value = trimmed.toLongLong(&fits);
    // fits is false beyond qlonglong's range, for example with twenty digits. "2147483648" fits a
    // qlonglong but exceeds int32, so both cases give Overflow.
    if (!fits || value < std::numeric_limits<std::int32_t>::min()
        || value > std::numeric_limits<std::int32_t>::max())
        throw NewsError(newserr::Overflow,
                        QStringLiteral("Overflow: %1 does not fit in 32 bits").arg(trimmed), source);
    return static_cast<std::int32_t>(value);
}

} // namespace model
