// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader/NewsDownload.h"

#include <QPointer>
#include <QTimer>

namespace reader {

NewsDownload::NewsDownload(model::clsNews& news, QObject* parent) : QObject(parent), news_(news)
{
    connect(&news_, &model::clsNews::Progress, this, &NewsDownload::onProgress);
}

bool NewsDownload::run(DownloadKind kind, DownloadOrigin origin)
{
    return runAmong(kind, origin, nullptr);
}

bool NewsDownload::runAmong(DownloadKind kind, DownloadOrigin origin, const model::LocationCollection* onlyThese)
{
    if (running_ || news_.Busy() || halted_)
        return false;
    running_ = true;
    stopRequested_ = false;
    emit started(origin);
    if (kind == DownloadKind::All)
        news_.LoadAllChannels();
    else if (onlyThese)
        news_.LoadNewChannels(*onlyThese);
    else
        news_.LoadNewChannels();
    running_ = false;
    stopRequested_ = false;

    const QPointer<NewsDownload> alive(this);
    emit finished(DownloadReport{origin, news_.LastFailures()});
    // The edits were the user's: what they added is fetched as the user's,
    // and only that; a feed the stop cut short waits for the next download.
    if (alive && !halted_ && hasKeptEdits()) {
        const model::LocationCollection added = applyKeptEdits();
        runAmong(DownloadKind::NewChannels, DownloadOrigin::User, &added);
    }
    return true;
}

void NewsDownload::stop()
{
    news_.Cancel();
    if (!running_)
        return;
    stopRequested_ = true;
    // Between two locations the next load clears the flag as it starts:
    // asked again once that load waits.
    passStopOn();
}

void NewsDownload::passStopOn()
{
    // A pass-on still queued when the download ends must not stop the next.
    QTimer::singleShot(0, this, [this] {
        if (running_ && stopRequested_)
            news_.Cancel();
    });
}

void NewsDownload::onProgress(int position, int count, const QString& location)
{
    emit progress(position, count, location);
    // Each location's load clears the cancel flag as it starts, so a stop
    // asked for before it (during a Progress handler, say) is passed on
    // once that load is waiting.
    if (stopRequested_)
        passStopOn();
}

void NewsDownload::applyEdit(const LocationEdit& edit)
{
    if (running_) {
        kept_.append(edit);
        emit editKept();
        return;
    }
    replaceLocations(edit.appliedTo(currentLocations()));
    run(DownloadKind::NewChannels, DownloadOrigin::User);
}

void NewsDownload::halt()
{
    halted_ = true;
    stop();
    applyKeptEdits();
}

model::LocationCollection NewsDownload::applyKeptEdits()
{
    const QStringList before = currentLocations();
    QStringList locations = before;
    for (const LocationEdit& edit : std::exchange(kept_, {}))
        locations = edit.appliedTo(locations);
    replaceLocations(locations);

    model::LocationCollection held;
    for (const QString& location : before)
        held.add(location, location);
    model::LocationCollection added;
    for (const QString& location : locations) {
        if (!held.contains(location))
            added.add(location, location);
    }
    return added;
}

void NewsDownload::replaceLocations(const QStringList& locations)
{
    // Built whole before it replaces the list; a repeated location is dropped.
    model::LocationCollection replaced;
    for (const QString& location : locations)
        replaced.add(location, location);
    *news_.Locations() = std::move(replaced);
}

QStringList NewsDownload::currentLocations() const
{
    QStringList held;
    for (const QString& location : *news_.Locations())
        held.append(location);
    return held;
}

} // namespace reader
