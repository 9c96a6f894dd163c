// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/frmMenu.h"

#include "platform/FindText.h"
#include "platform/PlainText.h"
#include "platform/desktop/ClassicFont.h"
#include "platform/desktop/CloseBoxOnly.h"
#include "platform/desktop/PlainToolTip.h"
#include "platform/desktop/Twips.h"
#include "platform/desktop/WindowPlacement.h"
#include "windows/ReaderSettings.h"
#include "windows/TreeFoldAhead.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QShortcut>
#include <QTextDocument>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cstdlib>
#include <functional>

using namespace platform::desktop;

namespace {

constexpr double DockedWidth = 3000;
constexpr double DesignHeight = 4500;
constexpr int TagRole = Qt::UserRole;
constexpr std::chrono::milliseconds MoveShowDelay{150};
// The frames of two windows under one window manager differ by a pixel or so.
constexpr int PlacementSlack = 3;

// A node whose line shows its text cut to ShownTitleLength and whose tooltip
// shows it whole, up to FullTitleLength, unless a tooltip of its own was set
// (a stale channel's error). A tree of 100,000 nodes holds what each node
// answers once: the line, the tooltip and the font are made when the view
// asks for them (for the rows it paints), from the text, which is shared
// with the news, a key and a flag. It keeps its text folded for a find, so
// that a phrase is looked for without making anything per node.
class NewsNode final : public QTreeWidgetItem {
public:
    NewsNode(const QString& text, const QString& key, const QString& description)
        : text_(platform::shortened(text, platform::FullTitleLength)), key_(key), description_(description)
    {
    }

    // The folded text is made at the first find, or when the find box takes
    // the keyboard, not for every node of every fill: most fills are never
    // searched.
    void fold()
    {
        if (folded_)
            return;
        findText_ = platform::findableText(text_, description_);
        description_ = QString();
        folded_ = true;
    }

    bool holds(const QString& foldedPhrase)
    {
        fold();
        return findText_.contains(foldedPhrase);
    }

    // Asks the view only when the node changes: most nodes stay as they were from one key to the next.
    void showForFind(bool shown)
    {
        if (hiddenByFind_ == !shown)
            return;
        hiddenByFind_ = !shown;
        setHidden(hiddenByFind_);
    }

    void showBold(bool bold)
    {
        if (bold_ == bold)
            return;
        bold_ = bold;
        emitDataChanged();
    }

    void showNewCount(int count)
    {
        newCount_ = count;
        emitDataChanged();
    }

    QVariant data(int column, int role) const override
    {
        if (column != 0)
            return QTreeWidgetItem::data(column, role);
        switch (role) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return platform::shortened(text_, platform::ShownTitleLength);
        case TagRole:
            return key_;
        case Qt::FontRole:
            return treeWidget() ? QVariant(withWeight(treeWidget()->font(), bold_)) : QVariant();
        case Qt::ToolTipRole: {
            const QVariant own = QTreeWidgetItem::data(column, role);
            return own.isValid() ? own : QVariant(plainToolTip(text_ + newCountLine()));
        }
        default:
            return QTreeWidgetItem::data(column, role);
        }
    }

private:
    static QFont withWeight(QFont font, bool bold)
    {
        font.setBold(bold);
        return font;
    }

    QString newCountLine() const
    {
        if (newCount_ <= 0)
            return {};
        return newCount_ == 1 ? QStringLiteral("\n1 new item") : QStringLiteral("\n%1 new items").arg(newCount_);
    }

    QString text_;
    QString key_;
    QString description_;  // shared with the news it shows until the first find
    QString findText_;
    int newCount_ = 0;
    bool bold_ = false;
    bool folded_ = false;
    bool hiddenByFind_ = false;
};

// A tree that tells when a key moved its selection; a selection set by the
// program or by the mouse is not a move.
class KeyMovedTree final : public QTreeWidget {
public:
    KeyMovedTree(QWidget* parent, std::function<void()> moved) : QTreeWidget(parent), moved_(std::move(moved)) {}

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        const QTreeWidgetItem* before = currentItem();
        QTreeWidget::keyPressEvent(event);
        if (currentItem() != before && currentItem())
            moved_();
    }

private:
    std::function<void()> moved_;
};

} // namespace

frmMenu::frmMenu(platform::SettingsStore store, QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint),
      store_(std::move(store))
{
    setObjectName(QStringLiteral("frmMenu"));
    setWindowTitle(QStringLiteral("RSS News Feeds"));
    setFont(tahoma());
    setAttribute(Qt::WA_ShowWithoutActivating);

    tvwMenu_ = new KeyMovedTree(this, [this] { movedByKey(); });
    tvwMenu_->setObjectName(QStringLiteral("tvwMenu"));
    foldAhead_ = std::make_unique<windows::TreeFoldAhead>(
        tvwMenu_, [](QTreeWidgetItem* node) { static_cast<NewsNode*>(node)->fold(); });
    tvwMenu_->setHeaderHidden(true);
    tvwMenu_->setColumnCount(1);
    tvwMenu_->setUniformRowHeights(true);
    tvwMenu_->installEventFilter(this);
    connect(tvwMenu_, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* node) { chooseNode(node); });
    nodeMenu_ = new QMenu(this);
    tvwMenu_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tvwMenu_, &QWidget::customContextMenuRequested, this, &frmMenu::showNodeMenu);
    addNewStateActions();
    moveShow_.setSingleShot(true);
    moveShow_.setInterval(MoveShowDelay);
    connect(&moveShow_, &QTimer::timeout, this, [this] { chooseNode(tvwMenu_->currentItem()); });

    buildFindBox();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(findBox_);
    layout->addWidget(tvwMenu_);

    // The design-time size, kept when the saved placement cannot be used.
    resize(twipsToPixels(DockedWidth), twipsToPixels(DesignHeight));
    placeOnLoad(owner);
    // Sizable, but neither minimised nor maximised under any window manager.
    leaveOnlyTheCloseBox(this);
}

frmMenu::~frmMenu() = default;

void frmMenu::buildFindBox()
{
    findBox_ = new QLineEdit(this);
    findBox_->setObjectName(QStringLiteral("txtFind"));
    findBox_->setPlaceholderText(QStringLiteral("Find"));
    findBox_->setClearButtonEnabled(true);
    findBox_->installEventFilter(this);
    connect(findBox_, &QLineEdit::textChanged, this, [this] { applyFind(); });
    refind_.setSingleShot(true);
    refind_.setInterval(0);
    connect(&refind_, &QTimer::timeout, this, [this] { applyFind(); });
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] { focusFindBox(); });
    setTabOrder(findBox_, tvwMenu_);
}

void frmMenu::focusFindBox()
{
    activate();
    activateWindow();
    findBox_->setFocus(Qt::ShortcutFocusReason);
    findBox_->selectAll();
}

// Folding every node costs more than a key's find over folded ones: done in
// idle time after a fill, and whatever is left as the keyboard arrives,
// before the user has typed, the first key after a fill costs what any
// other does.
void frmMenu::foldAhead()
{
    foldAhead_->finish();
}

bool frmMenu::foldingAhead() const
{
    return foldAhead_->pending();
}

// One pass over the nodes; a channel is decided once its items are.
void frmMenu::applyFind()
{
    refind_.stop();
    const QString phrase = platform::foldedForFind(findBox_->text());
    tvwMenu_->setUpdatesEnabled(false);
    for (int c = 0; c < tvwMenu_->topLevelItemCount(); ++c) {
        auto* channel = static_cast<NewsNode*>(tvwMenu_->topLevelItem(c));
        const bool wholeChannel = channel->holds(phrase);
        bool anyItem = false;
        for (int i = 0; i < channel->childCount(); ++i) {
            auto* item = static_cast<NewsNode*>(channel->child(i));
            const bool shown = wholeChannel || item->holds(phrase);
            item->showForFind(shown);
            anyItem = anyItem || shown;
        }
        channel->showForFind(wholeChannel || anyItem);
    }
    tvwMenu_->setUpdatesEnabled(true);
    // The node the user was on comes back into sight with the whole tree.
    if (phrase.isEmpty() && tvwMenu_->currentItem())
        tvwMenu_->scrollToItem(tvwMenu_->currentItem());
}

void frmMenu::placeOnLoad(QWidget* owner)
{
    if (!windows::ReaderSettings::hasTreePlacement(store_)) {
        if (!owner)
            return;
        const OuterTwips reader = outerTwips(owner);
        const double clientHeight = clientHeightTwips(owner);
        setOuterTwips(this, {reader.left + reader.width - DockedWidth,
                             reader.top + (reader.height - clientHeight), DockedWidth, clientHeight});
        return;
    }
    if (const std::optional<OuterTwips> placement = windows::ReaderSettings::treePlacement(store_)) {
        setOuterTwips(this, *placement);
        keepOnScreen(this);
    }
}

void frmMenu::savePlacement()
{
    windows::ReaderSettings::saveTreePlacement(store_, outerTwips(this));
}

void frmMenu::clearNodes()
{
    // The node moved to is gone.
    moveShow_.stop();
    nodesByKey_.clear();
    tvwMenu_->clear();
    foldAhead_->restart();
}

QTreeWidgetItem* frmMenu::addNode(const QString& text, const QString& key, QTreeWidgetItem* parent,
                                   const QString& description)
{
    if (nodesByKey_.contains(key))
        return nullptr;
    auto* node = new NewsNode(text, key, description);
    if (parent) {
        parent->addChild(node);
    } else {
        node->showBold(true);
        tvwMenu_->addTopLevelItem(node);
        node->setExpanded(true);
    }
    nodesByKey_.insert(key, node);
    foldAhead_->resume();
    if (!findBox_->text().isEmpty() && !refind_.isActive())
        refind_.start();
    return node;
}

void frmMenu::markStale(QTreeWidgetItem* node, const QString& reason)
{
    node->setForeground(0, palette().brush(QPalette::Disabled, QPalette::Text));
    // A server's error text: shown as plain text, never as markup.
    node->setToolTip(0, plainToolTip(reason));
}

void frmMenu::showItemNew(QTreeWidgetItem* node, bool isNew)
{
    static_cast<NewsNode*>(node)->showBold(isNew);
}

void frmMenu::showNewCount(QTreeWidgetItem* channelNode, int newItems)
{
    auto* node = static_cast<NewsNode*>(channelNode);
    node->showBold(newItems > 0);
    node->showNewCount(newItems);
}

// The keys show in the menu; the tree's key filter runs them, so they act
// wherever the keyboard is in the tree and never twice.
void frmMenu::addNewStateActions()
{
    const auto add = [this](const QString& name, const QString& text, const QKeySequence& keys,
                            std::function<void()> run) {
        auto* action = new QAction(text, this);
        action->setObjectName(name);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WidgetShortcut);
        connect(action, &QAction::triggered, this, std::move(run));
        addNodeAction(action);
    };
    add(QStringLiteral("markChannelRead"), QStringLiteral("Mark Channel Read"), QKeySequence(Qt::CTRL | Qt::Key_M),
        [this] { if (!selectedKey().isEmpty()) emit markChannelReadRequested(selectedKey()); });
    add(QStringLiteral("markAllRead"), QStringLiteral("Mark All Read"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M),
        [this] { emit markAllReadRequested(); });
    add(QStringLiteral("markNew"), QStringLiteral("Mark as New"), QKeySequence(Qt::CTRL | Qt::Key_U),
        [this] { if (!selectedKey().isEmpty()) emit markNewRequested(selectedKey()); });
}

bool frmMenu::runNodeActionKey(const QKeyEvent* event)
{
    const QKeySequence pressed(event->keyCombination());
    for (QAction* action : std::as_const(nodeActions_)) {
        if (action->isEnabled() && !action->shortcut().isEmpty() && action->shortcut() == pressed) {
            action->trigger();
            return true;
        }
    }
    return false;
}

QTreeWidgetItem* frmMenu::nodeByKey(const QString& key) const
{
    return nodesByKey_.find(key);
}

bool frmMenu::selectNodeByKey(const QString& key)
{
    QTreeWidgetItem* node = nodeByKey(key);
    if (!node)
        return false;
    tvwMenu_->setCurrentItem(node);
    tvwMenu_->scrollToItem(node);
    return true;
}

void frmMenu::selectFirstNode()
{
    if (QTreeWidgetItem* first = tvwMenu_->topLevelItem(0))
        tvwMenu_->setCurrentItem(first);
}

QString frmMenu::selectedKey() const
{
    const QTreeWidgetItem* node = tvwMenu_->currentItem();
    return node ? node->data(0, TagRole).toString() : QString();
}

QString frmMenu::topKey() const
{
    const QTreeWidgetItem* node = tvwMenu_->itemAt(0, 0);
    return node ? node->data(0, TagRole).toString() : QString();
}

void frmMenu::scrollNodeToTop(const QString& key)
{
    if (QTreeWidgetItem* node = nodeByKey(key))
        tvwMenu_->scrollToItem(node, QAbstractItemView::PositionAtTop);
}

void frmMenu::movedByKey()
{
    moveShow_.start();
}

void frmMenu::addNodeAction(QAction* action)
{
    nodeActions_.append(action);  // for its keys
    nodeMenu_->addAction(action);
}

// The menu pops up without a nested loop of its own: its actions run from
// the ordinary event loop, never under a wait of this window.
void frmMenu::showNodeMenu(const QPoint& position)
{
    QTreeWidgetItem* node = tvwMenu_->itemAt(position);
    if (!node || nodeMenu_->actions().isEmpty())
        return;
    tvwMenu_->setCurrentItem(node);
    nodeMenu_->popup(tvwMenu_->viewport()->mapToGlobal(position));
}

void frmMenu::activate()
{
    show();
    raise();
}

void frmMenu::focusTree()
{
    activate();
    activateWindow();
    tvwMenu_->setFocus(Qt::ActiveWindowFocusReason);
}

QRect frmMenu::dockedFrame(const QWidget* owner)
{
    const QRect outer = owner->frameGeometry();
    const int width = twipsToPixels(DockedWidth);
    return QRect(outer.right() + 1 - width, outer.bottom() + 1 - owner->height(), width, owner->height());
}

bool frmMenu::isDockedIn(const QRect& ownerClient) const
{
    const QRect shown = geometry();
    return isVisible() && std::abs(shown.right() - ownerClient.right()) <= PlacementSlack
           && shown.top() < ownerClient.bottom() && shown.bottom() > ownerClient.top();
}

void frmMenu::moveFrameTo(const QRect& frame)
{
    const QRect outer = frameGeometry();
    const QMargins margins(geometry().left() - outer.left(), geometry().top() - outer.top(),
                           outer.right() - geometry().right(), outer.bottom() - geometry().bottom());
    setGeometry(frame.marginsRemoved(margins));
}

void frmMenu::chooseNode(QTreeWidgetItem* node)
{
    moveShow_.stop();
    if (!node)
        return;
    // What the reader does with the choice may wait, and the user may close
    // this window meanwhile: it stays alive until the call has returned.
    const auto call = unload_.enter();
    url_ = node->data(0, TagRole).toString();
    emit nodeChosen(url_);
}

void frmMenu::unload()
{
    close();
}

void frmMenu::closeEvent(QCloseEvent* event)
{
    if (!unload_.requested()) {
        savePlacement();
        emit unloaded();
        unload_.request();
    }
    event->accept();
}

// Sees the tree's keys first and lets every key through to it afterwards;
// of the find box's keys it takes Escape.
bool frmMenu::eventFilter(QObject* watched, QEvent* event)
{
    // Escape in the find box empties it and goes no further: neither a
    // download nor the window is the user's aim there.
    if (watched == findBox_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        findBox_->clear();
        return true;
    }
    if (watched == findBox_ && event->type() == QEvent::FocusIn)
        foldAhead();
    if (watched != tvwMenu_ || event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto call = unload_.enter();
    if (runNodeActionKey(static_cast<QKeyEvent*>(event)))
        return true;
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Escape:
        // The keyboard stays in the tree while pages are read: Escape stops a
        // download from here as it does from the reader.
        if (!escapeStops_ || !escapeStops_())
            hide();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        chooseNode(tvwMenu_->currentItem());
        break;
    default:
        break;
    }
    return false;
}
