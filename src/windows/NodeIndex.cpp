// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/NodeIndex.h"

#include <optional>

namespace {

// An array grows to a number at most this far past its size: a stray key
// such as "1/99999999" goes to the hash instead of allocating for it.
constexpr std::size_t GrowthSlack = 1024;

struct NewsPath {
    std::size_t channel = 0;
    std::optional<std::size_t> item;  // none: the channel's own key
};

// A positive whole number written as QString::number writes it; none otherwise
// ("07" is another key than "7").
std::optional<std::size_t> number(QStringView digits)
{
    if (digits.isEmpty() || digits.size() > 9 || digits.front() == u'0')
        return std::nullopt;
    std::size_t value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

std::optional<NewsPath> newsPath(const QString& key)
{
    const qsizetype slash = key.indexOf(u'/');
    if (slash < 0)
        return std::nullopt;
    const auto channel = number(QStringView(key).left(slash));
    if (!channel)
        return std::nullopt;
    if (slash + 1 == key.size())
        return NewsPath{*channel, std::nullopt};
    const auto item = number(QStringView(key).mid(slash + 1));
    if (!item)
        return std::nullopt;
    return NewsPath{*channel, item};
}

template <typename T>
bool reaches(const std::vector<T>& array, std::size_t number, bool growing)
{
    return number <= array.size() || (growing && number <= array.size() + GrowthSlack);
}

} // namespace

QTreeWidgetItem** NodeIndex::slot(const QString& key, bool growing)
{
    const std::optional<NewsPath> path = newsPath(key);
    if (!path || !reaches(channels_, path->channel, growing))
        return nullptr;
    if (channels_.size() < path->channel)
        channels_.resize(path->channel);
    Channel& channel = channels_[path->channel - 1];
    if (!path->item)
        return &channel.node;
    if (!reaches(channel.items, *path->item, growing))
        return nullptr;
    if (channel.items.size() < *path->item)
        channel.items.resize(*path->item, nullptr);
    return &channel.items[*path->item - 1];
}

QTreeWidgetItem* const* NodeIndex::slot(const QString& key) const
{
    const std::optional<NewsPath> path = newsPath(key);
    if (!path || path->channel > channels_.size())
        return nullptr;
    const Channel& channel = channels_[path->channel - 1];
    if (!path->item)
        return &channel.node;
    return *path->item <= channel.items.size() ? &channel.items[*path->item - 1] : nullptr;
}

QTreeWidgetItem* NodeIndex::find(const QString& key) const
{
    // A key the arrays could not reach when it came sits in the hash even
    // after they have grown to reach it.
    if (QTreeWidgetItem* const* held = slot(key); held && *held)
        return *held;
    return others_.isEmpty() ? nullptr : others_.value(key);
}

void NodeIndex::insert(const QString& key, QTreeWidgetItem* node)
{
    if (QTreeWidgetItem** place = slot(key, true))
        *place = node;
    else
        others_.insert(key, node);
}

void NodeIndex::clear()
{
    channels_.clear();
    others_.clear();
}
