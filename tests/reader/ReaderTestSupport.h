// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/SettingsStore.h"
#include "platform/desktop/MousePointer.h"
#include "reader/ReaderServices.h"
#include "reader/frmMain.h"
#include "support/DesktopDoubles.h"
#include "support/LoopbackServer.h"
#include "support/QtPrinting.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <optional>

class QWebEngineView;

namespace readertest {

using testsupport::AnsweringMessageBoxes;
using testsupport::RecordingBrowser;

class RecordingPointer : public platform::desktop::MousePointer {
public:
    void setPointer(QWidget*, platform::desktop::PointerShape shape) override { shapes.append(shape); }
    QList<platform::desktop::PointerShape> shapes;
};

// A reader wired to doubles: its program and data folders (day files) and the
// settings file lie in a temporary folder unless a test gives other folders, the clock stands still until a test moves
// it, and a loopback server serves the feeds.
struct ReaderFixture {
    ReaderFixture();
    ~ReaderFixture();

    ReaderServices services();
    platform::SettingsStore store() const;
    QString settingsFile() const { return folder.path() + "/config/Headliner/settings.json"; }
    QString programFolder() const { return folder.path(); }
    QString dayCache() const;

    // Serves a fixture feed at /<name> and returns its address.
    QString serveFixture(const QString& name, int delayMs = 0);
    // Writes the feed list into the store.
    void storeLocations(const QStringList& locations);

    // Creates the reader (Load not run).
    frmMain& create();
    // Creates the reader and runs its start-up.
    frmMain& load();

    QTemporaryDir folder;
    testsupport::LoopbackServer server;
    RecordingBrowser browser;
    AnsweringMessageBoxes messages; // answers No unless a test says otherwise
    RecordingPointer pointer;
    QDateTime clock{QDate(2026, 3, 14), QTime(10, 0)};
    std::chrono::milliseconds refreshInterval{60000};
    QString homeUrl;
    // None: `folder` is the program folder, the data folder by its usual rule.
    std::optional<platform::Folders> folders;
    QPointer<frmMain> reader;
};

// Runs `action` once from inside the next feed wait of `reader`'s download.
void duringNextFetch(frmMain& reader, std::function<void()> action, int afterMs = 20);
void deliverDeferredDeletes();
// The texts of the tree's nodes, channels and their items, as "text" and "  text".
QStringList treeTexts(frmMain& reader);
// Clicks the tree node with `text`, as the user does.
void clickNode(frmMain& reader, const QString& text);
// The reader's embedded browser ("ie"), null before the first page.
QWebEngineView* pageView(frmMain& reader);
// The markup of the embedded browser's body, as the browser holds it.
QString pageBody(frmMain& reader);

} // namespace readertest
