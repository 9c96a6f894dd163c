// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/LocationLoading.h"

#include "cli/Output.h"

namespace cli {
namespace {

// Follows a LoadAllChannels run through its Progress events. During the
// event for one location the last-error record still holds the outcome of
// the location before it, so each failure is picked up one event late, and
// the last one after the run.
class FailureWatch {
public:
    explicit FailureWatch(const model::clsNews& news) : news_(news) {}

    void onProgress(std::int32_t position, std::int32_t count, const QString& location)
    {
        notePreviousOutcome();
        writeErr(QStringLiteral("[%1/%2] %3\n").arg(position).arg(count).arg(location));
        previous_ = location;
    }

    QList<LocationFailure> finish()
    {
        notePreviousOutcome();
        return failures_;
    }

private:
    void notePreviousOutcome()
    {
        if (previous_.isNull() || news_.Channels().contains(previous_))
            return;
        const FailureRecord record{news_.LastErrNumber(), news_.LastErrDescription(),
                                   news_.LastErrSource()};
        failures_.append({previous_, record});
        writeErr(record.number != 0 ? record.description + QLatin1Char('\n')
                                    : QStringLiteral("%1: the feed holds no channel\n").arg(previous_));
        previous_.clear();
    }

    const model::clsNews& news_;
    QString previous_;
    QList<LocationFailure> failures_;
};

} // namespace

void addLocations(model::LocationCollection& collection, const QStringList& locations)
{
    for (const QString& location : locations) {
        if (!collection.add(location, location))
            writeErr(QStringLiteral("%1: already in the list, loaded once\n").arg(location));
    }
}

LoadRun loadAllReporting(model::clsNews& news)
{
    FailureWatch watch(news);
    const QMetaObject::Connection progress = QObject::connect(
        &news, &model::clsNews::Progress, &news,
        [&watch](std::int32_t position, std::int32_t count, const QString& location) {
            watch.onProgress(position, count, location);
        });
    LoadRun run;
    run.allLoaded = news.LoadAllChannels();
    run.failures = watch.finish();
    QObject::disconnect(progress);
    return run;
}

} // namespace cli
