// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader/TreePlace.h"

#include "model/NewsError.h"
#include "windows/frmMenu.h"

#include <QTreeWidget>

namespace reader {
namespace {

// An item is known by its link; one without a link by its title.
QString itemName(const model::clsNewsItem& item)
{
    return item.URL().isEmpty() ? QStringLiteral("title:") + item.Title() : QStringLiteral("link:") + item.URL();
}

// The location of the channel whose node is keyed `channelPath`, case-folded; empty when none is shown.
QString locationOf(const QString& channelPath, const model::ChannelCollection& shown)
{
    for (int position = 0; position < shown.count(); ++position) {
        if (shown.at(position)->Path() == channelPath)
            return model::locationKey(shown.keyAt(position));
    }
    return {};
}

std::optional<NodeName> nameOf(const QString& path, const model::ChannelCollection& shown)
{
    if (path.isEmpty())
        return std::nullopt;
    const QString location = locationOf(path.section(QLatin1Char('/'), 0, 0) + QLatin1Char('/'), shown);
    if (location.isEmpty())
        return std::nullopt;
    if (path.section(QLatin1Char('/'), 1).isEmpty())
        return NodeName{location, {}};
    model::NewsObject named;
    try {
        named = model::itemByPath(shown, path);
    } catch (const model::NewsError&) {
        return std::nullopt;
    }
    auto* const* item = std::get_if<model::clsNewsItem*>(&named);
    if (!item)
        return std::nullopt;
    return NodeName{location, itemName(**item)};
}

// The key of the node named `name` among `shown`: the item's, else its
// channel's while the channel is still there; empty when that is gone too.
QString keyOf(const NodeName& name, const model::ChannelCollection& shown)
{
    const auto* channel = shown.find(name.location);
    if (!channel)
        return {};
    if (!name.item.isEmpty()) {
        for (const model::clsNewsItem& item : **channel) {
            if (itemName(item) == name.item)
                return item.Path();
        }
    }
    return (*channel)->Path();
}

} // namespace

TreePlace TreePlace::take(const frmMenu* tree, const model::ChannelCollection& shown)
{
    TreePlace place;
    if (!tree || tree->tvwMenu()->topLevelItemCount() == 0)
        return place;
    for (int position = 0; position < shown.count(); ++position) {
        const QTreeWidgetItem* node = tree->nodeByKey(shown.at(position)->Path());
        if (node && !node->isExpanded())
            place.folded_.insert(model::locationKey(shown.keyAt(position)));
    }
    place.selected_ = nameOf(tree->selectedKey(), shown);
    place.top_ = nameOf(tree->topKey(), shown);
    return place;
}

void TreePlace::restore(frmMenu* tree, const model::ChannelCollection& shown) const
{
    if (!tree)
        return;
    if (!folded_.isEmpty()) {
        for (int position = 0; position < shown.count(); ++position) {
            if (!folded_.contains(model::locationKey(shown.keyAt(position))))
                continue;
            if (QTreeWidgetItem* node = tree->nodeByKey(shown.at(position)->Path()))
                node->setExpanded(false);
        }
    }
    if (!selected_ || !tree->selectNodeByKey(keyOf(*selected_, shown)))
        tree->selectFirstNode();
    if (top_)
        tree->scrollNodeToTop(keyOf(*top_, shown));
}

} // namespace reader
