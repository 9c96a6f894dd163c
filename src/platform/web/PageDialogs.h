// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QMessageBox;
class QUrl;
class QWidget;

namespace platform::web {

// What a web page's script says through alert(), confirm() and prompt(),
// shown without ever waiting for the user. The engine's own boxes are modal
// and wait in a nested loop, so a page calling alert() in a loop would hold
// every window of the program. Here each page load shows at most its first
// dialog, in a box that blocks nothing; the rest of that load's dialogs go
// unshown, as a browser's "prevent this page from creating additional
// dialogs" would have them. Questions are never put to the user: the page
// gets "Cancel" at once, and the box says so.
class PageDialogs : public QObject {
    Q_OBJECT
public:
    // `boxParent` gives the widget a box belongs to when it is shown (none
    // is allowed).
    explicit PageDialogs(std::function<QWidget*()> boxParent, QObject* parent = nullptr);

    // A new page load: its first dialog is shown again.
    void startPage();

    // What the page said with alert().
    void notice(const QUrl& origin, const QString& message);
    // What the page asked with confirm() or prompt(), answered "Cancel".
    void question(const QUrl& origin, const QString& message);

    // The longest page text a box shows; longer texts are cut, with an ellipsis.
    static constexpr qsizetype MaxMessageLength = 1000;

private:
    void showOnce(const QString& text);

    std::function<QWidget*()> boxParent_;
    bool shownThisPage_ = false;
    // The box of an earlier load that the user has not closed yet: a page
    // that reloads itself gets no second one beside it.
    QPointer<QMessageBox> openBox_;
};

} // namespace platform::web
