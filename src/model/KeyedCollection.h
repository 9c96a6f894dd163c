// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/LocationKey.h"

#include <QHash>
#include <QString>

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace model {

// An ordered collection whose entries are keyed by text. Keys compare without
// regard to letter case, so a key stands in it only once: adding a second key
// that differs only in case is refused. Positions are 0-based here; callers
// that count from 1 convert. A hash index over the case-folded keys makes
// adding and finding constant time however many entries a day file brings;
// removing shifts the later entries and rebuilds the index.
template <typename T>
class KeyedCollection {
public:
    struct Entry {
        QString key;
        T value;
    };

    int count() const { return static_cast<int>(entries_.size()); }
    bool isEmpty() const { return entries_.empty(); }

    // Appends the value under `key`; false (and nothing changes) when the key is taken.
    bool add(const QString& key, T value)
    {
        const QString folded = locationKey(key);
        if (index_.contains(folded))
            return false;
        index_.insert(folded, entries_.size());
        entries_.push_back(Entry{key, std::move(value)});
        return true;
    }

    bool contains(const QString& key) const { return indexOf(key).has_value(); }

    // The value under `key`, or null.
    T* find(const QString& key)
    {
        const auto index = indexOf(key);
        return index ? &entries_[*index].value : nullptr;
    }
    const T* find(const QString& key) const
    {
        const auto index = indexOf(key);
        return index ? &entries_[*index].value : nullptr;
    }

    // Removes the entry under `key`; false when there is none.
    bool remove(const QString& key)
    {
        const auto index = indexOf(key);
        if (!index)
            return false;
        entries_.erase(entries_.begin() + *index);
        rebuildIndex();
        return true;
    }

    template <typename Predicate>
    void removeIf(Predicate shouldRemove)
    {
        if (std::erase_if(entries_, [&](const Entry& entry) { return shouldRemove(entry); }) > 0)
            rebuildIndex();
    }

    void clear()
    {
        entries_.clear();
        index_.clear();
    }

    const QString& keyAt(int index) const { return entries_.at(index).key; }
    T& at(int index) { return entries_.at(index).value; }
    const T& at(int index) const { return entries_.at(index).value; }

    // Iteration yields the values in order.
    template <typename EntryIterator, typename Value>
    class ValueIterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::remove_const_t<Value>;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        ValueIterator() = default;
        explicit ValueIterator(EntryIterator it) : it_(it) {}
        reference operator*() const { return it_->value; }
        pointer operator->() const { return &it_->value; }
        ValueIterator& operator++() { ++it_; return *this; }
        ValueIterator operator++(int) { ValueIterator old = *this; ++it_; return old; }
        bool operator==(const ValueIterator& other) const { return it_ == other.it_; }

    private:
        EntryIterator it_{};
    };
    using iterator = ValueIterator<typename std::vector<Entry>::iterator, T>;
    using const_iterator = ValueIterator<typename std::vector<Entry>::const_iterator, const T>;

    iterator begin() { return iterator(entries_.begin()); }
    iterator end() { return iterator(entries_.end()); }
    const_iterator begin() const { return const_iterator(entries_.begin()); }
    const_iterator end() const { return const_iterator(entries_.end()); }

private:
    std::optional<std::size_t> indexOf(const QString& key) const
    {
        const auto found = index_.constFind(locationKey(key));
        if (found == index_.constEnd())
            return std::nullopt;
        return *found;
    }

    void rebuildIndex()
    {
        index_.clear();
        for (std::size_t i = 0; i < entries_.size(); ++i)
            index_.insert(locationKey(entries_[i].key), i);
    }

    std::vector<Entry> entries_;
    QHash<QString, std::size_t> index_;  // case-folded key -> position in entries_
};

} // namespace model
