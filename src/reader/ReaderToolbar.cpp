#include "reader/ReaderToolbar.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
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
    // A button without a tooltip shows none, rather than its caption.
    if (tooltip.isEmpty()) {
        if (QWidget* widget = widgetForAction(action))
            widget->installEventFilter(this);
    }
    connect(action, &QAction::triggered, this, [this, key] { emit buttonClicked(key); });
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
