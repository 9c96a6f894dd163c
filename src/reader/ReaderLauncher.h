// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "reader/ReaderServices.h"

#include <QObject>
#include <QPointer>

class frmMain;

// Holds the program's one reader window: "My News Feeds" shows it, loading
// it on first use and again after it was closed.
class ReaderLauncher : public QObject {
    Q_OBJECT
public:
    explicit ReaderLauncher(ReaderServices services = {}, QObject* parent = nullptr);
    // Deletes a reader window still there (the program is ending).
    ~ReaderLauncher() override;

    // Shows the reader window, creating and loading it when there is none
    // (or the last one has been closed); returns it.
    frmMain* showReader();
    // "Add Feeds": shows the reader as above, then the modeless settings
    // dialog holding its locations.
    void addFeeds();
    // The reader window while it is open; null otherwise.
    frmMain* reader() const;

private:
    ReaderServices services_;
    QPointer<frmMain> reader_;
};
