// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Pause.h"

#include <QEventLoop>
#include <QTimer>

namespace platform {

// Examples: "  2.5s" gives 2.5, "-3" gives -3, ".5" gives 0.5, and "1.2.3" stops at the second
// point and gives 1.2.
double leadingNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    QString number;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
        number += text[i++];
    bool seenDigit = false;
    bool seenPoint = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isDigit() && c.unicode() < 128) {
            seenDigit = true;
            number += c;
        } else if (c == u'.' && !seenPoint) {
            seenPoint = true;
            number += c;
        } else {
            break;
        }
    }
    // A sign or point without digits, such as "-.", gives 0.
    return seenDigit ? number.toDouble() : 0.0;
}

void pause(const QString& interval, const TimeBase& timeBase)
{
    const double seconds = leadingNumber(interval);
    if (seconds <= 0.0)
        return;

    QEventLoop loop;
    QTimer wakeUp;
    wakeUp.setSingleShot(true);
    // A precise timer keeps the wait to millisecond accuracy rather than a coarse one.
    wakeUp.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wakeUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    wakeUp.start(timeBase.duration(seconds));
    loop.exec();
}

} // namespace platform
