// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/FeedRows.h"

#include "platform/desktop/PlainToolTip.h"

#include <QApplication>
#include <QStyle>
#include <QTreeWidget>

namespace windows {
namespace {

QList<FeedStatus> statusesOf(const QStringList& locations, const FeedStatusLookup& lookup)
{
    // The answer is padded or trimmed to exactly one status per location, so indexing by row never
    // runs past it; with no lookup every status is blank.
    QList<FeedStatus> statuses = lookup ? lookup(locations) : QList<FeedStatus>();
    statuses.resize(locations.size());
    return statuses;
}

// A failed feed keeps its title (the news kept from before) but is marked,
// and the error is one pointer rest away, as text.
void showStatus(QTreeWidgetItem* row, const FeedStatus& status)
{
    // Any non-empty failure text marks the row as failed.
    const bool failed = !status.failure.isEmpty();
    row->setText(TitleColumn, status.title);
    row->setIcon(LocationColumn,
                 failed ? QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning) : QIcon());
    const QString tip = failed ? platform::desktop::plainToolTip(
                                     QStringLiteral("The last download failed: %1").arg(status.failure))
                               : QString();
    // Both columns get the same tip and dimmed text; the empty QVariant drops the foreground role,
    // bringing back the default colour on a refresh.
    for (const int column : {LocationColumn, TitleColumn}) {
        row->setToolTip(column, tip);
        row->setData(column, Qt::ForegroundRole,
                     failed ? QVariant(QApplication::palette().color(QPalette::Disabled, QPalette::Text))
                            : QVariant());
    }
}

} // namespace

void setUpFeedColumns(QTreeWidget* list)
{
    list->setColumnCount(2);
    // The label order must match FeedColumn: location first, then title.
    list->setHeaderLabels({QStringLiteral("URL"), QStringLiteral("Title")});
}

QList<QTreeWidgetItem*> feedRows(const QStringList& locations, const FeedStatusLookup& lookup)
{
    const QList<FeedStatus> statuses = statusesOf(locations, lookup);
    QList<QTreeWidgetItem*> rows;
    rows.reserve(locations.size());
    for (qsizetype i = 0; i < locations.size(); ++i) {
        // The location fills the first column, LocationColumn.
        auto* row = new QTreeWidgetItem(QStringList{locations[i]});
        showStatus(row, statuses[i]);
        rows.append(row);
    }
    return rows;
}

void refreshFeedRow(QTreeWidgetItem* row, const FeedStatusLookup& lookup)
{
    const QString location = row->text(LocationColumn);
    // A lookup of this single location; statusesOf ensures exactly one entry for constFirst.
    showStatus(row, statusesOf({location}, lookup).constFirst());
}

} // namespace windows
