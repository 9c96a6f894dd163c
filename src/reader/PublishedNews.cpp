#include "reader/PublishedNews.h"

#include "windows/frmMenu.h"

#include <QTreeWidget>

namespace reader {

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

QString PublishedNews::titleFor(const QString& location) const
{
    const auto* channel = shown_.find(location);
    return channel ? (*channel)->Title() : QString();
}

void PublishedNews::addChannelNodes(const model::clsNewsChannel& channel, frmMenu* tree) const
{
    QTreeWidgetItem* channelNode = tree->addNode(channel.Title(), channel.Path());
    if (!channelNode)
        return;
    if (channel.Stale())
        tree->markStale(channelNode, channel.StaleReason());
    for (const model::clsNewsItem& item : channel) {
        const QString text = item.Title().isEmpty() ? item.Description().left(25) : item.Title();
        tree->addNode(text, item.Path(), channelNode);
    }
}

} // namespace reader
