// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReaderTestSupport.h"

#include "reader/DayFiles.h"
#include "support/TestFiles.h"
#include "support/WebProbe.h"
#include "windows/frmMenu.h"

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <memory>

namespace readertest {

ReaderFixture::ReaderFixture()
{
    // Every message box answers No unless a test sets another answer before the reader asks.
    messages.answer = platform::desktop::MessageAnswer::No;
}

ReaderFixture::~ReaderFixture()
{
    // Objects queued with deleteLater are deleted first. The reader is then deleted through the
    // QPointer, which is null if the reader has already gone, and deleting null does nothing.
    deliverDeferredDeletes();
    delete reader.data();
}

ReaderServices ReaderFixture::services()
{
    // The desktop services are pointers to the fixture's own doubles, so the fixture must outlive
    // any reader built from them.
    ReaderServices services;
    services.desktop.browser = &browser;
    services.desktop.messages = &messages;
    services.desktop.pointer = &pointer;
    services.settingsFile = settingsFile();
    // Without a set `folders`, the temporary folder is the program folder and the data folder
    // follows besideProgramFolder's rule.
    services.folders = folders.value_or(platform::Folders::besideProgramFolder(programFolder()));
    // The lambda reads `clock` at each call, so a test that moves the clock changes what the
    // running reader sees.
    services.now = [this] { return clock; };
    services.refreshInterval = refreshInterval;
    services.homeUrl = homeUrl;
    // Saved as typed: these tests count the server's requests, and the look
    // at a page that "Save Feed" takes is tested with the dialog itself.
    services.pageFeeds = {};
    return services;
}

platform::SettingsStore ReaderFixture::store() const
{
    return platform::SettingsStore(settingsFile());
}

QString ReaderFixture::dayCache() const
{
    // The day cache path follows the clock's date, so moving the clock across midnight gives
    // another file.
    return dayfiles::cachePath(programFolder(), clock.date());
}

QString ReaderFixture::serveFixture(const QString& name, int delayMs)
{
    testsupport::Response response;
    // The body is read when the route is set up, so later changes to the fixture file do not reach
    // this route.
    response.body = testsupport::readFile(testsupport::fixture("feeds/" + name));
    response.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("text/xml")));
    response.delayMs = delayMs;
    server.route("/" + name, response);
    return server.urlText("/" + name);
}

void ReaderFixture::storeLocations(const QStringList& locations)
{
    platform::SettingPairs pairs;
    // Keys are numbered from 1 in list order. pairs.size() is taken before the append, so {"a",
    // "b"} gives ("1", "a") and ("2", "b").
    for (const QString& location : locations)
        pairs.append({QString::number(pairs.size() + 1), location});
    // The whole "Locations" section is replaced, so feeds from an earlier call do not remain.
    store().ReplaceSection("Locations", pairs);
}

frmMain& ReaderFixture::create()
{
    // The reader is held in a QPointer, so the destructor can tell if something else already
    // deleted it.
    reader = new frmMain(services());
    return *reader;
}

frmMain& ReaderFixture::load()
{
    // create() only builds the reader. Its start-up runs here, after the reader has been stored.
    create().Load();
    return *reader;
}

void duringNextFetch(frmMain& reader, std::function<void()> action, int afterMs)
{
    // The connection is shared with the lambda so the lambda can disconnect itself.
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(&reader.moNews(), &model::clsNews::Progress, &reader,
                                   [connection, action = std::move(action), afterMs, &reader] {
                                       // Disconnecting first means later Progress signals do not
                                       // run the action again.
                                       QObject::disconnect(*connection);
                                       // The action runs afterMs after the first Progress signal.
                                       // With the reader as context, Qt drops the call if the
                                       // reader is destroyed first.
                                       QTimer::singleShot(afterMs, &reader, action);
                                   });
}

void deliverDeferredDeletes()
{
    // A null receiver sends the pending deferred deletes of every object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QStringList treeTexts(frmMain& reader)
{
    QStringList texts;
    // Before the news tree exists the list is empty, not an error.
    if (!reader.newsTree())
        return texts;
    QTreeWidget* view = reader.newsTree()->tvwMenu();
    // Only two levels are walked: channels, then their items.
    for (int c = 0; c < view->topLevelItemCount(); ++c) {
        QTreeWidgetItem* channel = view->topLevelItem(c);
        texts.append(channel->text(0));
        for (int i = 0; i < channel->childCount(); ++i)
            texts.append("  " + channel->child(i)->text(0));
    }
    return texts;
}

void clickNode(frmMain& reader, const QString& text)
{
    QTreeWidget* tree = reader.newsTree()->tvwMenu();
    const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    // Exactly one node must carry the text. The assertion returns from this function, so no click
    // follows a failed match.
    ASSERT_EQ(found.size(), 1) << text.toStdString();
    // The item is scrolled into view first, so its rectangle lies inside the viewport where the
    // click lands.
    tree->scrollToItem(found.first());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(found.first()).center());
}

QWebEngineView* pageView(frmMain& reader)
{
    // Only a direct child named "ie" counts. The result is null until the reader has created its
    // browser.
    return reader.findChild<QWebEngineView*>("ie", Qt::FindDirectChildrenOnly);
}

QString pageBody(frmMain& reader)
{
    // The body markup is read by running script in the page, so it shows what the browser holds
    // after loading.
    return testsupport::evaluate(pageView(reader)->page(), "document.body.innerHTML").toString();
}

} // namespace readertest
