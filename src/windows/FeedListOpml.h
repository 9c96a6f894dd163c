// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "windows/FeedStatus.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <optional>

class QWidget;

namespace platform::desktop {
class FileChooser;
}

namespace windows {

// What a file operation did: a short line, and the whole story.
struct FeedListNote {
    QString text;
    QString detail;
};

struct ImportedFeeds {
    QStringList added;  // new locations, in the file's order
    FeedListNote note;
};

// The feed list's OPML files: asks the user for the file, reads or writes
// it, and says what happened. The file dialog waits in an event loop, so a
// second request meanwhile is refused, and when the window (which owns this
// object) goes meanwhile, nothing is answered.
class FeedListOpml : public QObject {
public:
    explicit FeedListOpml(QWidget* window);

    // The real file dialogs unless set; the chooser must outlive this object.
    void setFileChooser(platform::desktop::FileChooser* chooser);

    // Reads the feeds of a chosen file that `listed` does not hold yet.
    // Nothing when no file was chosen.
    std::optional<ImportedFeeds> importFeeds(const QStringList& listed);
    // Writes `locations` to a chosen file, each titled as `lookup` knows it
    // once the file is chosen (the location standing in for a blank title).
    // Nothing when no file was chosen.
    std::optional<FeedListNote> exportFeeds(const QStringList& locations, const FeedStatusLookup& lookup);

private:
    enum class FileUse { Import, Export };
    QString chooseFile(FileUse use);

    QWidget* window_;
    platform::desktop::FileChooser* files_;
    bool choosing_ = false;
};

} // namespace windows
