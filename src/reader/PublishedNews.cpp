#include "reader/PublishedNews.h"

#include "platform/PlainText.h"
#include "reader/TreePlace.h"
#include "windows/frmMenu.h"

#include <QTreeWidget>

namespace reader {
namespace {

constexpr qsizetype DescriptionStandIn = 25;  // characters of a description shown for a missing title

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
    const TreePlace place = TreePlace::take(tree, shown_);
    shown_.clear();
    appendArrived(channels, nullptr);
    fill(tree, place);
}

void PublishedNews::appendArrived(const model::ChannelCollection& channels, frmMenu* tree)
{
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
    if (!channelNode)
        return;
    if (channel.Stale())
        tree->markStale(channelNode, channel.StaleReason());
    for (const model::clsNewsItem& item : channel) {
        tree->addNode(nodeText(item), item.Path(), channelNode, item.Description());
    }
}

} // namespace reader
