// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/FeedForLocation.h"

#include "platform/desktop/ItemChooser.h"

#include <QPointer>
#include <QWidget>

namespace windows {
namespace {

// Shown when a fetched web page names no feed; the outcome then carries an empty location, so
// nothing is saved.
const QString NoFeedNote = QStringLiteral("This is a web page, and it names no feed.");

} // namespace

// The chooser starts as the system one and stays so until setChooser replaces it.
FeedForLocation::FeedForLocation(QWidget* parent)
    : QObject(parent), parentWidget_(parent), chooser_(&platform::desktop::systemItemChooser())
{
}

void FeedForLocation::setLookup(PageFeedsLookup lookup)
{
    lookup_ = std::move(lookup);
}

void FeedForLocation::setChooser(platform::desktop::ItemChooser* chooser)
{
    chooser_ = chooser;
}

FeedForLocation::Outcome FeedForLocation::choose(const QString& typed)
{
    // A second call while a lookup or choice waits in the event loop gets an empty outcome: no
    // location and no note.
    if (busy_)
        return {};
    if (!lookup_)
        return {typed, {}};
    // The lookup runs the event loop, during which this object may be deleted; the guarded pointer
    // reveals that, and then not even busy_ is touched.
    const QPointer<FeedForLocation> self(this);
    busy_ = true;
    // A copy: the lookup may be replaced while it waits.
    const PageFeedsLookup lookup = lookup_;
    const PageFeeds page = lookup(typed);
    if (!self)
        return {};
    busy_ = false;
    // Anything but a page, a feed or a failed fetch alike, is saved as typed.
    return page.isPage ? feedOfPage(page.feeds) : Outcome{typed, {}};
}

FeedForLocation::Outcome FeedForLocation::feedOfPage(const QStringList& feeds)
{
    if (feeds.isEmpty())
        return {{}, NoFeedNote};
    // A single feed is taken without asking the user.
    if (feeds.size() == 1)
        return {feeds.constFirst(), {}};
    const QPointer<FeedForLocation> self(this);
    // The choice dialog also waits in the event loop, so the same guard and deletion check apply
    // as in choose.
    busy_ = true;
    const QString chosen = chooser_->chooseItem(
        {parentWidget_, QStringLiteral("Choose a Feed"),
         QStringLiteral("This is a web page. It names these feeds:"), feeds});
    if (!self)
        return {};
    busy_ = false;
    return {chosen, {}};
}

} // namespace windows
