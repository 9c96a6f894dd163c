// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/FeedListOpml.h"

#include "model/ChannelTitles.h"
#include "model/OpmlExport.h"
#include "model/OpmlImport.h"
#include "platform/desktop/FileChooser.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

using namespace platform::desktop;

namespace windows {
namespace {

// The same filter serves both the import and the export dialog.
const QString OpmlFilter = QStringLiteral("OPML files (*.opml *.xml)");

QString feedCount(qsizetype count)
{
    // For example, 1 gives "1 feed" and 3 gives "3 feeds".
    return count == 1 ? QStringLiteral("1 feed") : QStringLiteral("%1 feeds").arg(count);
}

QString importNote(const model::OpmlImport& imported)
{
    // For example, 4 added and 2 skipped give "4 added, 2 skipped"; with none skipped, just "4
    // added".
    const QString added = QStringLiteral("%1 added").arg(imported.added.size());
    return imported.skipped.isEmpty() ? added
                                      : QStringLiteral("%1, %2 skipped").arg(added).arg(imported.skipped.size());
}

// A message about `path` as the short note shows it: the file by its name.
FeedListNote aboutFile(const QString& message, const QString& path)
{
    // Every occurrence of the full path in the short text becomes the bare file name, so
    // "/a/b/feeds.opml" reads "feeds.opml"; the detail keeps the whole message.
    return {QString(message).replace(path, QFileInfo(path).fileName()), message};
}

} // namespace

FeedListOpml::FeedListOpml(QWidget* window) : QObject(window), window_(window), files_(&systemFileChooser())
{
}

void FeedListOpml::setFileChooser(FileChooser* chooser)
{
    // A null chooser puts the system file dialogs back.
    files_ = chooser ? chooser : &systemFileChooser();
}

std::optional<ImportedFeeds> FeedListOpml::importFeeds(const QStringList& listed)
{
    const QString path = chooseFile(FileUse::Import);
    // An empty path stands for a cancel, a refused second request or this object's deletion, and
    // the caller is then told nothing.
    if (path.isEmpty())
        return std::nullopt;
    const model::OpmlImport imported = model::importOpmlFile(path, listed);
    if (!imported.ok)
        return ImportedFeeds{{}, aboutFile(imported.errorDescription, path)};
    // The short note counts what was added and skipped; the detail is the import's own summary.
    return ImportedFeeds{imported.added, {importNote(imported), imported.summary()}};
}

std::optional<FeedListNote> FeedListOpml::exportFeeds(const QStringList& locations, const FeedStatusLookup& lookup)
{
    const QString path = chooseFile(FileUse::Export);
    if (path.isEmpty())
        return std::nullopt;
    // The lookup is asked only now, after the dialog closed. With no lookup, or a shorter answer,
    // value(i) gives a blank title, and the location stands in.
    const QList<FeedStatus> statuses = lookup ? lookup(locations) : QList<FeedStatus>();
    QList<model::OpmlFeed> feeds;
    feeds.reserve(locations.size());
    for (qsizetype i = 0; i < locations.size(); ++i)
        feeds.append({locations[i], model::titleOrLocation(statuses.value(i).title, locations[i])});
    QString error;
    if (!model::writeOpmlFile(path, feeds, &error))
        return aboutFile(error, path);
    const QString done = QStringLiteral("%1 exported").arg(feedCount(feeds.size()));
    // For example, "3 feeds exported" as text, and as detail the same words followed by " to " and
    // the path with native separators.
    return FeedListNote{done, QStringLiteral("%1 to %2").arg(done, QDir::toNativeSeparators(path))};
}

// The chosen file, or an empty text when the user cancelled, a choice was
// already under way, or the window went while the file dialog was open.
QString FeedListOpml::chooseFile(FileUse use)
{
    if (choosing_)
        return {};
    choosing_ = true;
    FileRequest request;
    request.parent = window_;
    request.filter = OpmlFilter;
    // The dialog waits in the event loop; if the owning window is deleted meanwhile, this child
    // object goes with it, so nothing is touched afterwards.
    const QPointer<FeedListOpml> alive(this);
    QString path;
    if (use == FileUse::Import) {
        request.caption = QStringLiteral("Import Feeds");
        path = files_->chooseFileToOpen(request);
    } else {
        request.caption = QStringLiteral("Export Feeds");
        // Only saving gets a suggested name and a default suffix.
        request.suggestedName = QStringLiteral("feeds.opml");
        request.defaultSuffix = QStringLiteral("opml");
        path = files_->chooseFileToSave(request);
    }
    if (!alive)
        return {};
    choosing_ = false;
    return path;
}

} // namespace windows
