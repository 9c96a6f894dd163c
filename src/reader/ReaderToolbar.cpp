// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader/ReaderToolbar.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>
#include <QStyle>
#include <QToolButton>

ReaderToolbar::ReaderToolbar(QWidget* parent) : QToolBar(parent), saveMenu_(new QMenu(this))
{
    setObjectName(QStringLiteral("tbrMenu"));
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);

    // Pictures from the desktop's icon theme; the style's own where the
    // machine has no theme.
    addButton("news", "News", "View channels and news tree", "view-list-tree", QStyle::SP_FileDialogListView);
    addButton("refresh", "Refresh", "Refresh from cache", "view-refresh", QStyle::SP_BrowserReload);
    addButton("download", "Download", "Download from sources", "go-down", QStyle::SP_ArrowDown);
    addButton("stop", "Stop", "Stop downloading or browsing", "process-stop", QStyle::SP_BrowserStop);
    addButton("save", "Save", "Save news as...", "document-save", QStyle::SP_DialogSaveButton);
    addButton("settings", "Feeds", "View and change settings", "preferences-system",
              QStyle::SP_FileDialogDetailedView);
    addButton("feeds", "Fav Feeds", {}, "emblem-favorite", QStyle::SP_DirLinkIcon);
    addButton("ftools", "Tools", {}, "help-about", QStyle::SP_MessageBoxInformation);
    addButton("search", "Search", {}, "edit-find", QStyle::SP_FileDialogContentsView);
    giveKeys();
    // Buttons that find no room (the docked tree narrows the bar) go behind
    // the bar's extension button, which the keyboard must reach too.
    // It comes first in the Tab order: Shift+Tab from the first button.
    if (auto* extension = findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        extension->setFocusPolicy(Qt::TabFocus);

    QAction* save = button("save");
    save->setMenu(saveMenu_);
    // The button has no command of its own: a click anywhere on it offers
    // the menu, not only on its narrow arrow.
    if (auto* saveButton = qobject_cast<QToolButton*>(widgetForAction(save)))
        saveButton->setPopupMode(QToolButton::InstantPopup);
    connect(saveMenu_, &QMenu::triggered, this,
            [this](QAction* entry) { emit buttonMenuClicked(entry->objectName()); });
}

void ReaderToolbar::addButton(const QString& key, const QString& caption, const QString& tooltip,
                              const QString& themeIcon, QStyle::StandardPixmap fallbackIcon)
{
    const QIcon fallback = style()->standardIcon(fallbackIcon);
    QAction* action = addAction(QIcon::fromTheme(themeIcon, fallback), caption);
    action->setObjectName(key);
    action->setToolTip(tooltip);
    // Toolbar buttons take no focus by default: the keyboard could not reach them.
    if (QWidget* widget = widgetForAction(action))
        widget->setFocusPolicy(Qt::TabFocus);
    // A button without a tooltip shows none, rather than its caption.
    if (tooltip.isEmpty()) {
        if (QWidget* widget = widgetForAction(action))
            widget->installEventFilter(this);
    }
    connect(action, &QAction::triggered, this, [this, key] { emit buttonClicked(key); });
}

void ReaderToolbar::giveKeys()
{
    // The desktop's usual keys: reload for a download, Ctrl+, for settings,
    // F9 for a side pane. Escape stops wherever the focus is in the reader,
    // so it is handled by the reader rather than bound here (a bound Escape
    // would be taken from every other use while "stop" is on).
    const struct {
        const char* key;
        QKeySequence keys;
    } keys[] = {
        {"news", QKeySequence(Qt::Key_F9)},
        {"refresh", QKeySequence(Qt::CTRL | Qt::Key_R)},
        {"download", QKeySequence(Qt::Key_F5)},
        {"settings", QKeySequence(Qt::CTRL | Qt::Key_Comma)},
    };
    for (const auto& each : keys) {
        QAction* action = button(QLatin1String(each.key));
        action->setShortcut(each.keys);
        keyActions_.append(action);
    }
    showKeyInToolTip(button(QStringLiteral("stop")), QKeySequence(Qt::Key_Escape));
    for (QAction* action : std::as_const(keyActions_))
        showKeyInToolTip(action, action->shortcut());
}

void ReaderToolbar::showKeyInToolTip(QAction* action, const QKeySequence& keys)
{
    if (!action->toolTip().isEmpty())
        action->setToolTip(action->toolTip() + QStringLiteral(" (") + keys.toString(QKeySequence::NativeText)
                           + QLatin1Char(')'));
}

QAction* ReaderToolbar::button(const QString& key) const
{
    for (QAction* action : actions()) {
        if (action->objectName() == key)
            return action;
    }
    return nullptr;
}

void ReaderToolbar::fillSaveMenu()
{
    saveMenu_->clear();
    saveMenu_->addAction(QStringLiteral("Open Syndication"))->setObjectName(QStringLiteral("OCS"));
    saveMenu_->addAction(QStringLiteral("RSS 1.0"))->setObjectName(QStringLiteral("RSS"));
}

bool ReaderToolbar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTip)
        return true;
    return QToolBar::eventFilter(watched, event);
}
