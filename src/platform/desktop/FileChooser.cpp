// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/FileChooser.h"

#include <QFileDialog>
#include <QPointer>

namespace platform::desktop {
namespace {

// Returns the one path the user accepted, or an empty text when they cancel, choose nothing, or
// the parent takes the dialog away while it is open.
QString chosenFile(const FileRequest& request, QFileDialog::AcceptMode mode)
{
    // On the heap: should the parent go while the dialog waits, it takes the
    // dialog with it.
    const QPointer<QFileDialog> dialog =
        new QFileDialog(request.parent, request.caption, QString(), request.filter);
    // The dialog is deleted by hand below, only after its chosen files have been read; deleting it
    // on close would leave nothing to read.
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    dialog->setAcceptMode(mode);
    // ExistingFile accepts only a file that is already there, while AnyFile also takes a new name
    // to save to.
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                        : QFileDialog::AnyFile);
    // A name typed without a suffix gets this one: with "opml", "feeds" becomes "feeds.opml".
    dialog->setDefaultSuffix(request.defaultSuffix);
    // An empty suggestion leaves the dialog with no file picked at first.
    if (!request.suggestedName.isEmpty())
        dialog->selectFile(request.suggestedName);
    const int result = dialog->exec();
    // The QPointer goes null when the parent deleted the dialog during exec, so nothing is left to
    // ask.
    if (!dialog)
        return {};
    const QStringList chosen = dialog->selectedFiles();
    delete dialog.data();
    // Both a rejected dialog and an empty selection give an empty text; otherwise only the first
    // of the chosen files counts.
    return result == QDialog::Accepted && !chosen.isEmpty() ? chosen.constFirst() : QString();
}

class SystemFileChooser final : public FileChooser {
public:
    QString chooseFileToOpen(const FileRequest& request) override
    {
        return chosenFile(request, QFileDialog::AcceptOpen);
    }
    QString chooseFileToSave(const FileRequest& request) override
    {
        return chosenFile(request, QFileDialog::AcceptSave);
    }
};

} // namespace

// A single chooser, built on the first call, serves the whole program.
FileChooser& systemFileChooser()
{
    static SystemFileChooser chooser;
    return chooser;
}

} // namespace platform::desktop
