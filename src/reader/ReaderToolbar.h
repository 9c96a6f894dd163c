// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QStyle>
#include <QToolBar>

class QAction;
class QKeySequence;
class QMenu;

// The reader's toolbar `tbrMenu`: nine buttons found by key, in their order
// on the bar, and the drop-down menu of "save". Clicks are announced by key;
// the reader dispatches them.
class ReaderToolbar : public QToolBar {
    Q_OBJECT
public:
    explicit ReaderToolbar(QWidget* parent);

    // The button with this key ("news", "refresh", "download", "stop",
    // "save", "settings", "feeds", "ftools", "search"), or null.
    QAction* button(const QString& key) const;
    QMenu* saveMenu() const { return saveMenu_; }
    // The buttons that have a key of their own, for other windows of the
    // reader to offer the same keys.
    QList<QAction*> keyActions() const { return keyActions_; }
    // Fills the drop-down menu of "save": "OCS" then "RSS".
    void fillSaveMenu();

signals:
    void buttonClicked(const QString& key);
    void buttonMenuClicked(const QString& key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addButton(const QString& key, const QString& caption, const QString& tooltip,
                   const QString& themeIcon, QStyle::StandardPixmap fallbackIcon);
    void giveKeys();
    static void showKeyInToolTip(QAction* action, const QKeySequence& keys);

    QMenu* saveMenu_;
    QList<QAction*> keyActions_;
};
