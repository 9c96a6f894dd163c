// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader/PublishedNews.h"

#include "model/ItemIdentity.h"
#include "model/NewsError.h"
#include "platform/PlainText.h"
#include "platform/ReadState.h"
#include "reader/TreePlace.h"
#include "windows/frmMenu.h"

#include <QTreeWidget>

namespace reader {
namespace {

constexpr qsizetype DescriptionStandIn = 25;  // characters of a description shown for a missing title

// Every shown title passes through platform::displayText, cut to FullTitleLength; an empty result
// is what sends nodeText and channelText to their fallbacks.
QString shownTitle(const QString& title)
{
    return platform::displayText(title, platform::FullTitleLength);
}

// An item is listed by its title, or, when that shows nothing, by the start of its description.
QString nodeText(const model::clsNewsItem& item)
{
    const QString title = shownTitle(item.Title());
    return title.isEmpty() ? platform::leadingText(item.Description(), DescriptionStandIn) : title;
}

// A channel is listed by its title, or, when that shows nothing, by where it was read from.
QString channelText(const model::clsNewsChannel& channel, const QString& location)
{
    const QString title = shownTitle(channel.Title());
    return title.isEmpty() ? platform::shortened(location, platform::FullTitleLength) : title;
}

} // namespace

void PublishedNews::publish(const model::ChannelCollection& channels, frmMenu* tree)
{
    // The place is taken before shown_ is cleared, since TreePlace::take names the selected, top
    // and folded nodes through the old copies. Once cleared, appendArrived copies every channel
    // from position 0 but adds no nodes (null tree), and fill then builds them all at once.
    const TreePlace place = TreePlace::take(tree, shown_);
    shown_.clear();
    appendArrived(channels, nullptr);
    // keepSeen hands the read state every identity of the new copies; it runs before fill, whose
    // showNewState calls then read that state.
    keepSeen();
    fill(tree, place);
}

void PublishedNews::appendArrived(const model::ChannelCollection& channels, frmMenu* tree)
{
    // Starting at shown_.count() copies only the channels past those already held: with 3 copies
    // and 5 channels, positions 3 and 4. A channel that add refuses gets no nodes.
    for (int position = shown_.count(); position < channels.count(); ++position) {
        const model::clsNewsChannel& channel = *channels.at(position);
        if (!shown_.add(channels.keyAt(position), std::make_unique<model::clsNewsChannel>(channel)))
            continue;
        if (tree)
            addChannelNodes(shown_.count() - 1, tree);
    }
}

void PublishedNews::refill(frmMenu* tree) const
{
    fill(tree, TreePlace::take(tree, shown_));
}

void PublishedNews::fill(frmMenu* tree, const TreePlace& place) const
{
    if (!tree)
        return;
    // Repaints are held off while every node is cleared and rebuilt. restore runs only after all
    // nodes exist, since it finds folded channels, the selection and the top node by key.
    tree->tvwMenu()->setUpdatesEnabled(false);
    tree->clearNodes();
    for (int position = 0; position < shown_.count(); ++position)
        addChannelNodes(position, tree);
    place.restore(tree, shown_);
    tree->tvwMenu()->setUpdatesEnabled(true);
}

model::NewsObject PublishedNews::find(const QString& path) const
{
    return model::itemByPath(shown_, path);
}

void PublishedNews::addChannelNodes(int position, frmMenu* tree) const
{
    const model::clsNewsChannel& channel = *shown_.at(position);
    // A channel is found by the text it shows (its title, else its location).
    QTreeWidgetItem* channelNode = tree->addNode(channelText(channel, shown_.keyAt(position)), channel.Path());
    // A null node means addNode made none; the channel then gets no item nodes and no new state.
    if (!channelNode)
        return;
    if (channel.Stale())
        tree->markStale(channelNode, channel.StaleReason());
    for (const model::clsNewsItem& item : channel) {
        tree->addNode(nodeText(item), item.Path(), channelNode, item.Description());
    }
    // showNewState looks nodes up by key, so it runs only after the channel and all its items are
    // in the tree.
    showNewState(position, tree);
}

QStringList PublishedNews::identities(int position) const
{
    QStringList identities;
    // Each identity is built from the item and its channel's key in shown_, in item order;
    // showNewState relies on that order.
    for (const model::clsNewsItem& item : *shown_.at(position))
        identities.append(model::itemIdentity(item, shown_.keyAt(position)));
    return identities;
}

QStringList PublishedNews::allIdentities() const
{
    QStringList all;
    for (int position = 0; position < shown_.count(); ++position)
        all += identities(position);
    return all;
}

const model::clsNewsItem* PublishedNews::itemAt(const QString& path) const
{
    // find throws NewsError for a path that names nothing; that case, like a channel's path,
    // yields null here.
    try {
        const model::NewsObject named = find(path);
        const auto* item = std::get_if<model::clsNewsItem*>(&named);
        return item ? *item : nullptr;
    } catch (const model::NewsError&) {
        return nullptr;
    }
}

bool PublishedNews::isNew(const QString& identity) const
{
    return !readState_ || !readState_->isRead(identity);
}

void PublishedNews::showNewState(int position, frmMenu* tree) const
{
    const model::clsNewsChannel& channel = *shown_.at(position);
    // With no tree, or a channel that has no node, there is nothing to show.
    QTreeWidgetItem* channelNode = tree ? tree->nodeByKey(channel.Path()) : nullptr;
    if (!channelNode)
        return;
    const QStringList ids = identities(position);
    int newItems = 0;
    qsizetype index = 0;
    for (const model::clsNewsItem& item : channel) {
        // ids follows the same item order as this loop, so index walks both together: the third
        // item reads ids.at(2).
        const bool itemNew = isNew(ids.at(index++));
        newItems += itemNew ? 1 : 0;
        if (QTreeWidgetItem* node = tree->nodeByKey(item.Path()))
            tree->showItemNew(node, itemNew);
    }
    tree->showNewCount(channelNode, newItems);
}

int PublishedNews::newCount() const
{
    int count = 0;
    for (const QString& identity : allIdentities())
        count += isNew(identity) ? 1 : 0;
    return count;
}

int PublishedNews::channelPosition(const QString& path) const
{
    // The channel path is the first segment plus '/': both "a/" and "a/b" give "a/".
    const QString channelPath = path.section(QLatin1Char('/'), 0, 0) + QLatin1Char('/');
    for (int position = 0; position < shown_.count(); ++position) {
        if (shown_.at(position)->Path() == channelPath)
            return position;
    }
    return -1;
}

void PublishedNews::markRead(const QString& path, frmMenu* tree)
{
    const int position = channelPosition(path);
    if (!readState_ || position < 0)
        return;
    // A channel's path names no item, and that sends it to every identity of the channel.
    if (const model::clsNewsItem* item = itemAt(path))
        readState_->markRead({model::itemIdentity(*item, shown_.keyAt(position))});
    else
        readState_->markRead(identities(position));
    showNewState(position, tree);
}

void PublishedNews::markChannelRead(const QString& path, frmMenu* tree)
{
    // Cut to its channel path, an item's path names no item, so markRead marks the whole channel.
    markRead(path.section(QLatin1Char('/'), 0, 0) + QLatin1Char('/'), tree);
}

void PublishedNews::markAllRead(frmMenu* tree)
{
    if (!readState_)
        return;
    readState_->markRead(allIdentities());
    for (int position = 0; position < shown_.count(); ++position)
        showNewState(position, tree);
}

void PublishedNews::markNew(const QString& path, frmMenu* tree)
{
    const int position = channelPosition(path);
    if (!readState_ || position < 0)
        return;
    const model::clsNewsItem* item = itemAt(path);
    // A channel's path, or one that names nothing, ends here before the read state is touched.
    if (!item)
        return;
    readState_->markNew(model::itemIdentity(*item, shown_.keyAt(position)));
    showNewState(position, tree);
}

void PublishedNews::keepSeen() const
{
    if (!readState_)
        return;
    readState_->keepSeen(allIdentities());
}

} // namespace reader
