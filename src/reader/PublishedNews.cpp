#include "reader/PublishedNews.h"

#include "platform/PlainText.h"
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

} // namespace

void PublishedNews::publish(const model::ChannelCollection& channels, frmMenu* tree)
{
    shown_.clear();
    appendArrived(channels, nullptr);
    refill(tree);
}

void PublishedNews::appendArrived(const model::ChannelCollection& channels, frmMenu* tree)
{
    for (int position = shown_.count(); position < channels.count(); ++position) {
        const model::clsNewsChannel& channel = *channels.at(position);
        if (!shown_.add(channels.keyAt(position), std::make_unique<model::clsNewsChannel>(channel)))
            continue;
        if (tree)
            addChannelNodes(channel, tree);
    }
}

void PublishedNews::refill(frmMenu* tree) const
{
    if (!tree)
        return;
    tree->tvwMenu()->setUpdatesEnabled(false);
    tree->clearNodes();
    for (const auto& channel : shown_)
        addChannelNodes(*channel, tree);
    tree->selectFirstNode();
    tree->tvwMenu()->setUpdatesEnabled(true);
}

model::NewsObject PublishedNews::find(const QString& path) const
{
    return model::itemByPath(shown_, path);
}

void PublishedNews::addChannelNodes(const model::clsNewsChannel& channel, frmMenu* tree) const
{
    QTreeWidgetItem* channelNode = tree->addNode(shownTitle(channel.Title()), channel.Path());
    if (!channelNode)
        return;
    if (channel.Stale())
        tree->markStale(channelNode, channel.StaleReason());
    for (const model::clsNewsItem& item : channel) {
        tree->addNode(nodeText(item), item.Path(), channelNode);
    }
}

} // namespace reader
