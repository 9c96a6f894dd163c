// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace platform::desktop {

struct FileRequest {
    QWidget* parent = nullptr;
    QString caption;
    // One filter in the file dialog's form: "OPML files (*.opml *.xml)".
    QString filter;
    // For saving: the name offered at first, and the suffix added to a name
    // typed without one.
    QString suggestedName;
    QString defaultSuffix;
};

// The file dialogs. Tests replace them with a double that answers at once.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // An existing file the user chose, or an empty text when they cancelled.
    virtual QString chooseFileToOpen(const FileRequest& request) = 0;
    // The file to write (the user agreed to replace it if it exists), or an
    // empty text when they cancelled.
    virtual QString chooseFileToSave(const FileRequest& request) = 0;
};

// Real file dialogs on the screen.
FileChooser& systemFileChooser();

} // namespace platform::desktop
