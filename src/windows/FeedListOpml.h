#pragma once

#include "model/OpmlExport.h"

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
    // Writes `feeds` to a chosen file. Nothing when no file was chosen.
    std::optional<FeedListNote> exportFeeds(const QList<model::OpmlFeed>& feeds);

private:
    enum class FileUse { Import, Export };
    QString chooseFile(FileUse use);

    QWidget* window_;
    platform::desktop::FileChooser* files_;
    bool choosing_ = false;
};

} // namespace windows
