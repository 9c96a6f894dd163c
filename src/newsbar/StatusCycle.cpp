// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newsbar/StatusCycle.h"

const QList<StatusCycle::Step>& StatusCycle::steps()
{
    // Built once, on first use; a full round lasts 261 seconds.
    static const QList<Step> round = {
        {QStringLiteral("Checking feed sources"), 10},
        {QStringLiteral("Downloading feed source"), 20},
        {QStringLiteral("Checking time and date"), 2},
        {QStringLiteral("New Feed Data Available"), 12},
        {QStringLiteral("Updating Feed Content"), 55},
        {QStringLiteral("Monitoring feeds"), 50 + 50},
        {QStringLiteral("Checking home feeds"), 12},
        {QStringLiteral("Updating Pelvo Feeds"), 50},
    };
    return round;
}

StatusCycle::StatusCycle(platform::TimeBase timeBase, QObject* parent)
    : QObject(parent), timeBase_(std::move(timeBase))
{
    // Single-shot: each call to show rearms it with its own step's length, so the steps need not
    // share one interval.
    next_.setSingleShot(true);
    next_.setTimerType(Qt::PreciseTimer);
    // Wraps around after the last of the eight steps: step 7 is followed by step 0.
    connect(&next_, &QTimer::timeout, this, [this] { show((step_ + 1) % steps().size()); });
}

void StatusCycle::start()
{
    if (started_)
        return;
    started_ = true;
    show(0);
}

void StatusCycle::show(int step)
{
    step_ = step;
    const Step& current = steps()[step];
    emit statusChanged(current.text);
    // The time base turns the step's seconds into the timer's interval.
    next_.start(timeBase_.duration(current.seconds));
}
