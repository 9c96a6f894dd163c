// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader/ReaderLauncher.h"

#include "reader/frmMain.h"
#include "windows/frmSettings.h"

ReaderLauncher::ReaderLauncher(ReaderServices services, QObject* parent)
    : QObject(parent), services_(std::move(services))
{
}

ReaderLauncher::~ReaderLauncher()
{
    delete reader_.data();
}

frmMain* ReaderLauncher::reader() const
{
    return reader_ && !reader_->isUnloading() ? reader_.data() : nullptr;
}

frmMain* ReaderLauncher::showReader()
{
    if (frmMain* open = reader()) {
        open->showNormal();
        open->raise();
        open->activateWindow();
        return open;
    }
    // A closed reader may still be finishing a call of its own; it deletes
    // itself afterwards, and the new one starts afresh.
    auto* window = new frmMain(services_);
    reader_ = window;
    window->Load();
    return reader_.data();
}

void ReaderLauncher::addFeeds()
{
    // The reader's start-up may wait for a download; the bar may have ended
    // the program meanwhile, closing the reader.
    if (showReader() && reader())
        sharedSettingsDialog().ShowModeless();
}
