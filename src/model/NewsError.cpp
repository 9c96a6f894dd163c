// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/NewsError.h"

namespace model {

// The std::runtime_error message keeps the description exactly as given, while description()
// returns the recorded form.
NewsError::NewsError(std::int32_t number, const QString& description, const QString& source)
    : std::runtime_error(description.toStdString()),
      number_(number),
      description_(recordedDescription(description)),
      source_(source)
{
}

QString recordedDescription(const QString& description)
{
    QString text = description;
    text.remove(QChar(0));
    // CR LF is first reduced to LF so it is not doubled, then lone CRs become LF, then every LF
    // becomes CR LF: "a\r\nb\rc" gives "a\nb\rc", "a\nb\nc", then "a\r\nb\r\nc".
    text.replace(crlf, QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), crlf);
    return text;
}

} // namespace model
