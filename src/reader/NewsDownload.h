// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/clsNews.h"
#include "reader/DownloadReport.h"
#include "reader/LocationEdit.h"

#include <QList>
#include <QObject>

namespace reader {

enum class DownloadKind { All, NewChannels };

// The reader's downloads over its news: one at a time; a Stop that reaches
// the running load however it is timed; feed-list edits confirmed while a
// download runs kept until it has ended, then applied and their new feeds
// fetched at once; and the failures of each download collected into one
// report at its end.
class NewsDownload : public QObject {
    Q_OBJECT
public:
    explicit NewsDownload(model::clsNews& news, QObject* parent = nullptr);

    bool running() const { return running_; }
    // Runs one download to its end, waiting in the event loop meanwhile,
    // then any edits kept during it. False, and nothing done, when a
    // download runs already.
    bool run(DownloadKind kind, DownloadOrigin origin);
    // Asks the running download to stop after the location it is loading.
    void stop();
    // Applies `edit` to the feed list and downloads the channels it added;
    // while a download runs, keeps it for that download's end instead.
    void applyEdit(const LocationEdit& edit);
    bool hasKeptEdits() const { return !kept_.isEmpty(); }
    // The reader is going: stops the download and applies the kept edits to
    // the list without downloading anything more.
    void halt();

signals:
    void started(reader::DownloadOrigin origin);
    void progress(int position, int count, const QString& location);
    // The download has ended; the kept edits are applied after the handlers.
    void finished(const reader::DownloadReport& report);
    // An edit was kept for the end of the running download.
    void editKept();

private:
    void onProgress(int position, int count, const QString& location);
    void passStopOn();
    bool runAmong(DownloadKind kind, DownloadOrigin origin, const model::LocationCollection* onlyThese);
    // Applies the kept edits to the list; the locations they added.
    model::LocationCollection applyKeptEdits();
    void replaceLocations(const QStringList& locations);
    QStringList currentLocations() const;

    model::clsNews& news_;
    QList<LocationEdit> kept_;
    bool running_ = false;
    bool stopRequested_ = false;
    bool halted_ = false;
};

} // namespace reader
