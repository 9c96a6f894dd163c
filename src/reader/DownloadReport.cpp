// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader/DownloadReport.h"

namespace reader {

QString DownloadReport::failureCount() const
{
    const qsizetype failed = failures.size();
    // No failures give an empty text, so a caller can test for emptiness to leave the status bar
    // alone.
    if (failed == 0)
        return {};
    // Only exactly one failure takes the singular; three give "3 feeds failed".
    return failed == 1 ? QStringLiteral("1 feed failed") : QStringLiteral("%1 feeds failed").arg(failed);
}

QString DownloadReport::failureMessage() const
{
    QString text = failures.size() == 1 ? QStringLiteral("This feed could not be downloaded:")
                                        : QStringLiteral("These feeds could not be downloaded:");
    // Descriptions are split on this same CR LF pair, so a description whose lines end in a bare
    // LF stays one indented line.
    const QString lineBreak = QStringLiteral("\r\n");
    for (const model::LoadFailure& failure : failures) {
        text += lineBreak + lineBreak + failure.location;
        // The errors name their location too: it is not said twice.
        for (const QString& line : failure.description.split(lineBreak)) {
            // A description "a\r\ntimeout" for location "a" adds only "    timeout" beneath the
            // location.
            if (line != failure.location)
                text += lineBreak + QStringLiteral("    ") + line;
        }
    }
    return text;
}

} // namespace reader
