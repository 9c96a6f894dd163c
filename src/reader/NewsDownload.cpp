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
    if (running_ || news_.Busy() || halted_)
        return false;
    running_ = true;
    stopRequested_ = false;
    emit started(origin);
    if (kind == DownloadKind::All)
        news_.LoadAllChannels();
    else
        news_.LoadNewChannels();
    running_ = false;
    stopRequested_ = false;

    const QPointer<NewsDownload> alive(this);
    emit finished(DownloadReport{origin, news_.LastFailures()});
    // The edits were the user's: what they added is fetched as the user's.
    if (alive && !halted_ && applyKeptEdits())
        run(DownloadKind::NewChannels, DownloadOrigin::User);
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
    QTimer::singleShot(0, this, [this] {
        if (running_)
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

bool NewsDownload::applyKeptEdits()
{
    if (kept_.isEmpty())
        return false;
    QStringList locations = currentLocations();
    for (const LocationEdit& edit : std::exchange(kept_, {}))
        locations = edit.appliedTo(locations);
    replaceLocations(locations);
    return true;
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
