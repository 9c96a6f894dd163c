// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/clsNews.h"

#include "model/CancelFlag.h"
#include "model/FeedPrefetch.h"
#include "model/NewsError.h"
#include "model/WholeNumber.h"

#include <QSet>

#include <algorithm>

namespace model {
namespace {

// Holds the busy flag for one loading operation, however it ends.
class BusyScope {
public:
    // The flag is set on construction and cleared on destruction, so a return or exception
    // restores it. Copying is deleted so no second scope clears the same flag.
    explicit BusyScope(bool& busy) : busy_(busy) { busy_ = true; }
    ~BusyScope() { busy_ = false; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    bool& busy_;
};

const QString pathSource = QStringLiteral("News.GetItemByPath");
const QString StoppedReason = QStringLiteral("Not downloaded: the download was stopped first.");
// Used as the failure reason when a load fails without recording any error description.
const QString NoChannelReason = QStringLiteral("The feed holds no channel.");

} // namespace

// The location list starts empty, never null.
clsNews::clsNews(QObject* parent)
    : QObject(parent), locations_(std::make_shared<LocationCollection>())
{
}

clsNews::~clsNews() = default;

bool clsNews::LoadChannel(const QString& sLocation, std::int32_t lChannelIndex, platform::XmlNode oNode)
{
    // A call made while another load runs returns false at once and leaves the error state alone.
    if (busy_)
        return false;
    BusyScope busy(busy_);
    return loadChannelWhileBusy(sLocation, lChannelIndex, oNode);
}

bool clsNews::loadChannelWhileBusy(const QString& sLocation, std::int32_t lChannelIndex,
                                   const platform::XmlNode& oNode, platform::DocumentFetch* prefetched,
                                   bool listLocation)
{
    // A Cancel issued before this load began does not carry over into it.
    gbCancel.clear();
    ClearLastError();
    try {
        auto channel = std::make_unique<clsNewsChannel>();
        const bool loaded = prefetched ? channel->LoadFetched(*prefetched, sLocation, lChannelIndex)
                                       : channel->Load(sLocation, lChannelIndex, oNode);
        // A failed load may be a 304: keptChannel hands back the held copy, gives nullptr for any
        // other failure, or throws.
        if (!loaded)
            channel = keptChannel(sLocation, lChannelIndex, *channel);
        if (!channel)
            return false;
        // A call refused while the feed was awaited (LoadFromCache records
        // why) must not read as this location's failure.
        ClearLastError();
        // On a duplicate location the error is recorded, but the call still returns true.
        if (!channels_.add(sLocation, std::move(channel))) {
            SetLastError(QString::number(newserr::ModelFailure),
                         QStringLiteral("The channel is already loaded.") + crlf + sLocation,
                         QStringLiteral("News.LoadChannel"));
        }
        // A walk passes false here, so a location removed from the list during the walk is not put
        // back.
        if (listLocation)
            locations_->add(sLocation, sLocation);
        return true;
    } catch (const NewsError& error) {
        SetLastError(QString::number(error.number()), error.description(), error.source());
        return false;
    } catch (...) {
        recordUnexpectedFailure(std::current_exception(),
                                QStringLiteral("The channel could not be loaded.") + crlf + sLocation,
                                QStringLiteral("News.LoadChannel"));
        return false;
    }
}

std::unique_ptr<clsNewsChannel> clsNews::keptChannel(const QString& sLocation, std::int32_t lChannelIndex,
                                                     const clsNewsChannel& answer)
{
    // Only a "not modified" answer reuses an earlier copy.
    if (!answer.NotModified())
        return nullptr;
    std::unique_ptr<clsNewsChannel>* held = heldAside_.find(sLocation);
    // Validators are only ever sent for a channel held aside, so this takes
    // a server that answers 304 to a question it was not asked.
    if (!held || !*held) {
        throw NewsError(newserr::ModelFailure,
                        QStringLiteral("The server answered that the feed has not changed, but no earlier copy "
                                       "of it is held.")
                            + crlf + sLocation,
                        QStringLiteral("News.LoadChannel"));
    }
    // The copy is moved out of heldAside_, so a second 304 for the same location finds nothing
    // held and throws.
    std::unique_ptr<clsNewsChannel> kept = std::move(*held);
    kept->Renumber(lChannelIndex);
    // A 304 may bring fresher validators; a field it leaves out stays.
    platform::HttpValidators validators = kept->Validators();
    // Example: held etag "A" and Last-Modified "L", and a 304 with etag "B" and no Last-Modified,
    // gives "B" and "L".
    if (!answer.Validators().etag.isEmpty())
        validators.etag = answer.Validators().etag;
    if (!answer.Validators().lastModified.isEmpty())
        validators.lastModified = answer.Validators().lastModified;
    kept->setValidators(validators);
    kept->setStaleReason({});  // the server vouched for it
    return kept;
}

platform::HttpValidators clsNews::validatorsToSend(const QString& sLocation) const
{
    const std::unique_ptr<clsNewsChannel>* held = heldAside_.find(sLocation);
    // With nothing held, the validators are empty and the request is a plain one.
    return held && *held ? (*held)->Validators() : platform::HttpValidators{};
}

void clsNews::recordUnexpectedFailure(std::exception_ptr failure, const QString& headline, const QString& source)
{
    QString what;
    try {
        // The exception is rethrown only to sort it into a message; nothing is let out of this
        // function.
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        what = QStringLiteral("Out of memory");
    } catch (const std::exception& error) {
        // what() is decoded as local 8-bit text.
        what = QString::fromLocal8Bit(error.what());
    } catch (...) {
        what = QStringLiteral("An unknown failure");
    }
    SetLastError(QString::number(newserr::ModelFailure), headline + crlf + what, source);
}

bool clsNews::LoadAllChannels()
{
    if (busy_)
        return false;
    BusyScope busy(busy_);
    // The list is emptied as ever, but the old channels wait aside until
    // their servers have answered: a "not modified", a failure or a Stop
    // keeps them.
    heldAside_ = std::move(channels_);
    // Cleared after the move so that the new walk starts from an empty list, whatever the move
    // left behind.
    channels_.clear();
    ClearLastError();
    failures_.clear();
    gbCancel.clear();
    const bool allLoaded = loadLocations(LocationChoice::All, 0);
    // Whatever is still held aside here was replaced by a fresh load and is discarded.
    heldAside_.clear();
    return allLoaded;
}

bool clsNews::LoadNewChannels()
{
    return loadNewChannelsAmong(nullptr);
}

bool clsNews::LoadNewChannels(const LocationCollection& onlyThese)
{
    return loadNewChannelsAmong(&onlyThese);
}

bool clsNews::loadNewChannelsAmong(const LocationCollection* onlyThese)
{
    if (busy_)
        return false;
    BusyScope busy(busy_);
    ClearLastError();
    failures_.clear();
    gbCancel.clear();

    // New channels number on after every index handed out, stale ones
    // included: a number a failed attempt used up leaves a gap below the
    // highest, so counting the channels could give an index that is taken.
    const std::int32_t indexBase = highestIndex();
    // Channels whose location has left the list are dropped before the walk.
    channels_.removeIf([this](const ChannelCollection::Entry& entry) {
        return !locations_->contains(entry.key);
    });
    return loadLocations(LocationChoice::OnlyNew, indexBase, onlyThese);
}

std::int32_t clsNews::highestIndex() const
{
    // With no channels this is 0, so the first new channel gets index 1.
    std::int32_t highest = 0;
    for (const auto& channel : channels_)
        highest = std::max(highest, channel->Index());
    return highest;
}

bool clsNews::loadLocations(LocationChoice choice, std::int32_t indexBase, const LocationCollection* onlyThese)
{
    // Whatever a Progress handler or a load lets escape ends the loop here.
    try {
        // Edits made to the list while the loop waits wait for the next loop.
        QStringList walked;
        // A copy of the list is walked, so a Progress handler editing the list cannot disturb the
        // loop.
        walked.reserve(locations_->count());
        for (const QString& location : *locations_)
            walked.append(location);
        return loadEachLocation(chosenWalk(choice, walked, onlyThese), indexBase);
    } catch (...) {
        recordUnexpectedFailure(std::current_exception(), QStringLiteral("The news could not be loaded."),
                                choice == LocationChoice::All
                                                              ? QStringLiteral("News.LoadAllChannels")
                                                              : QStringLiteral("News.LoadNewChannels"));
        return false;
    }
}

clsNews::LocationWalk clsNews::chosenWalk(LocationChoice choice, const QStringList& walked,
                                          const LocationCollection* onlyThese) const
{
    // count is the full list's size and positions are 1-based places in it, so Progress can report
    // 3 of 10 even when only two locations are loaded.
    LocationWalk walk{choice, std::int32_t(walked.size()), {}, {}};
    for (std::int32_t position = 1; position <= walked.size(); ++position) {
        const QString& location = walked.at(position - 1);
        // Locations that already have a channel are skipped when loading new ones.
        if (choice == LocationChoice::OnlyNew && channels_.contains(location))
            continue;
        if (onlyThese && !onlyThese->contains(location))
            continue;
        walk.positions.append(position);
        walk.turns.append(location);
    }
    return walk;
}

bool clsNews::loadEachLocation(const LocationWalk& walk, std::int32_t indexBase)
{
    bool allLoaded = true;
    // Every turn's fetch starts up front, each sending the validators of its held-aside copy, if
    // any.
    FeedPrefetch prefetch(fetchLimits_, [this](const QString& location) { return validatorsToSend(location); },
                          walk.turns);
    for (qsizetype turn = 0; turn < walk.turns.size(); ++turn) {
        const QString& location = walk.turns.at(turn);
        emit Progress(walk.positions.at(turn), walk.count, location);
        const std::int32_t channelIndex = nextIndex(walk.choice, indexBase);
        // The location came from the list; one removed meanwhile stays removed.
        const bool loaded = loadChannelWhileBusy(location, channelIndex, {}, prefetch.fetchFor(location), false);
        // A failed turn does not end the walk; it only makes the overall result false.
        if (!loaded)
            allLoaded = false;
        if (gbCancel) {
            // What the stop cut short is no failure of the feed; the
            // transfers still running end at once, and what had arrived is
            // loaded in its turn all the same.
            gbCancel.clear();
            prefetch.stop();
            if (!loaded) {
                ClearLastError();
                // A load cut short by Stop keeps its earlier copy with the stop as the reason, and
                // is not listed among the failures.
                keepEarlierChannel(location, channelIndex, StoppedReason);
            }
            // After a Stop, the index moves on only if this location now has a channel, loaded or
            // kept.
            if (channels_.contains(location))
                ++indexBase;
            // The remaining turns load only what had already arrived, starting after this one.
            return loadWhatArrived(prefetch, walk, turn + 1, indexBase) && allLoaded;
        }
        if (!loaded)
            recordFailure(location, channelIndex);
        // Releasing the fetch after its load lets the prefetch drop what it held for this
        // location.
        prefetch.release(location);
        ++indexBase;
    }
    return allLoaded;
}

bool clsNews::loadWhatArrived(FeedPrefetch& prefetch, const LocationWalk& walk, qsizetype turn,
                              std::int32_t indexBase)
{
    bool allLoaded = true;
    for (; turn < walk.turns.size(); ++turn) {
        const QString& location = walk.turns.at(turn);
        // Null for a fetch that had not finished when the walk was stopped.
        platform::DocumentFetch* arrived = prefetch.arrivedFor(location);
        if (!arrived) {
            // LoadAllChannels fills heldAside_ and empties it when its walk ends, so outside that
            // walk this finds nothing to keep.
            keepEarlierChannel(location, ChannelCount() + 1, StoppedReason);
            continue;
        }
        emit Progress(walk.positions.at(turn), walk.count, location);
        const std::int32_t channelIndex = nextIndex(walk.choice, indexBase);
        if (!loadChannelWhileBusy(location, channelIndex, {}, arrived, false)) {
            allLoaded = false;
            recordFailure(location, channelIndex);
        }
        prefetch.release(location);
        ++indexBase;
    }
    // Cleared again so that a Cancel issued while these turns were loading does not stop the next
    // load.
    gbCancel.clear();
    return allLoaded;
}

std::int32_t clsNews::nextIndex(LocationChoice choice, std::int32_t indexBase) const
{
    // Loading everything numbers without gaps; loading new ones uses up a
    // number for each location attempted.
    return choice == LocationChoice::All ? ChannelCount() + 1 : indexBase + 1;
}

void clsNews::recordFailure(const QString& location, std::int32_t channelIndex)
{
    // A load can fail without recording a description, for instance when the feed holds no
    // channel.
    const QString why = lastErrDescription_.isEmpty() ? NoChannelReason : lastErrDescription_;
    failures_.append({location, why});
    // The failed location keeps its earlier copy, if one is held, marked stale with the same
    // reason that was listed.
    keepEarlierChannel(location, channelIndex, why);
}

void clsNews::keepEarlierChannel(const QString& location, std::int32_t lChannelIndex, const QString& reason)
{
    std::unique_ptr<clsNewsChannel>* held = heldAside_.find(location);
    if (!held || !*held)
        return;
    std::unique_ptr<clsNewsChannel> kept = std::move(*held);
    kept->Renumber(lChannelIndex);
    kept->setStaleReason(reason);
    channels_.add(location, std::move(kept));
}

void clsNews::RemoveChannel(const QString& sLocation)
{
    // The channel and the location both go, so neither a full load nor a new-channel load brings
    // it back.
    channels_.remove(sLocation);
    locations_->remove(sLocation);
}

void clsNews::Cancel()
{
    // Only sets the flag; a walk checks it after each location's load returns.
    gbCancel.set();
}

LocationCollection clsNews::NewLocations() const
{
    // Loaded locations are matched by each channel's Location(), not by the collection key.
    QSet<QString> loaded;
    loaded.reserve(channels_.count());
    for (const auto& channel : channels_)
        loaded.insert(channel->Location());
    LocationCollection fresh;
    for (const QString& location : *locations_) {
        if (!loaded.contains(location))
            fresh.add(location, location);
    }
    return fresh;
}

void clsNews::setLocations(std::shared_ptr<LocationCollection> NewVal)
{
    // A null list becomes an empty one, so locations_ is never null.
    locations_ = NewVal ? std::move(NewVal) : std::make_shared<LocationCollection>();
}

NewsObject clsNews::GetItemByPath(const QString& sPath) const
{
    return itemByPath(channels_, sPath);
}

NewsObject itemByPath(const ChannelCollection& channels, const QString& sPath)
{
    // "2/5" gives the item with Index 5 in the channel with Index 2. "2", "2/" and "2/5/1" give
    // the channel itself. A first part that is not a number, even an empty one, throws
    // TypeMismatch.
    const QStringList parts = sPath.split(QLatin1Char('/'));
    const std::int32_t channelIndex = toWholeNumber(parts.first(), pathSource);
    const auto channel = std::find_if(channels.begin(), channels.end(), [&](const auto& candidate) {
        return candidate->Index() == channelIndex;
    });
    if (channel == channels.end())
        return {};
    if (parts.size() != 2 || parts.at(1).isEmpty())
        return channel->get();

    const std::int32_t itemIndex = toWholeNumber(parts.at(1), pathSource);
    NewsItemList& items = (*channel)->Items();
    const auto item = std::find_if(items.begin(), items.end(), [&](const clsNewsItem& candidate) {
        return candidate.Index() == itemIndex;
    });
    if (item == items.end())
        return {};
    // Points into the channel's item list, so it is valid only while that list is left unchanged.
    return &*item;
}

void clsNews::Clear()
{
    // Only the channels go. The locations remain, so NewLocations() afterwards lists every one of
    // them.
    channels_.clear();
}

void clsNews::SetLastError(const QString& number, const QString& description, const QString& source)
{
    // A number that is not numeric text is stored as 0.
    lastErrNumber_ = number.toInt();
    lastErrDescription_ = recordedDescription(description);
    lastErrSource_ = source;
}

void clsNews::ClearLastError()
{
    lastErrNumber_ = 0;
    lastErrDescription_.clear();
    lastErrSource_.clear();
}

} // namespace model
