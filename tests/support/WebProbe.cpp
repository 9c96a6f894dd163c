// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/WebProbe.h"

#include "platform/UserDataFolder.h"

#include <QBuffer>
#include <QEventLoop>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineView>

#include <memory>

namespace testsupport {

void useTemporaryUserData()
{
    // The static folder is made on the first call and removed at program exit; the data and cache
    // folders are two subfolders of it.
    static QTemporaryDir folder;
    platform::setUserDataFolder(folder.path() + QStringLiteral("/data"));
    platform::setUserCacheFolder(folder.path() + QStringLiteral("/cache"));
}

QVariant evaluate(QWebEnginePage* page, const QString& script, int timeoutMs)
{
    // The value and the flag are shared with the callback, which can run after this function has
    // returned on a timeout and then writes into memory the lambda still owns.
    auto result = std::make_shared<QVariant>();
    auto done = std::make_shared<bool>(false);
    QEventLoop loop;
    // The guard turns null once the loop on this stack frame is gone, so a late callback skips
    // quit().
    QPointer<QEventLoop> guard(&loop);
    page->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                        [result, done, guard](const QVariant& value) {
                            *result = value;
                            *done = true;
                            if (guard)
                                guard->quit();
                        });
    // When the value has already come, entering the loop would wait the whole timeout for a quit
    // that already happened.
    if (!*done) {
        // The timer has the loop as its context, so it is dropped with the loop; on a timeout the
        // result stays an invalid QVariant.
        QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // An invalid QVariant converts to false, zero or an empty list, so callers read a timeout as a
    // failure.
    return *result;
}

bool clickElement(QWebEngineView* view, const QString& selector)
{
    // The script scrolls the element into view so its middle lies in the viewport, and returns
    // that middle in rounded viewport coordinates, or null when nothing matches.
    const QString script = QStringLiteral(
        "(function (selector) {"
        " var e = document.querySelector(selector);"
        " if (!e) return null;"
        " e.scrollIntoView();"
        " var r = e.getBoundingClientRect();"
        " return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)];"
        "})('%1')").arg(selector);
    const QVariantList middle = evaluate(view->page(), script).toList();
    // Null, a timeout and anything but a pair all become a list of another size.
    if (middle.size() != 2)
        return false;
    const QPoint point(middle[0].toInt(), middle[1].toInt());
    // Mouse input goes to the view's focus proxy, the widget that renders the page, when the view
    // has one.
    QWidget* target = view->focusProxy() ? view->focusProxy() : view;
    // Moving first lets the page see the pointer arrive, as a hover handler would with a real
    // mouse.
    QTest::mouseMove(target, point);
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, point);
    return true;
}

QByteArray pngPicture()
{
    // Tests read naturalWidth 8 as proof that the picture was fetched and decoded.
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace testsupport
