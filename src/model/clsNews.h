// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/KeyedCollection.h"
#include "model/clsNewsChannel.h"
#include "platform/HttpFetch.h"
#include "platform/XmlNode.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <exception>
#include <memory>
#include <variant>

namespace platform {
class DocumentFetch;
class XmlDocument;
}

namespace model {

class FeedPrefetch;

// Feed locations, each keyed by its own text.
using LocationCollection = KeyedCollection<QString>;
// Loaded channels, keyed by their location, in the order they were loaded.
using ChannelCollection = KeyedCollection<std::unique_ptr<clsNewsChannel>>;
// What a path names: a channel, an item, or nothing.
using NewsObject = std::variant<std::monostate, clsNewsChannel*, clsNewsItem*>;

// One location a loading operation could not read, and why.
struct LoadFailure {
    QString location;
    QString description;
    bool operator==(const LoadFailure&) const = default;
};

// What `sPath` names among `channels`, as clsNews::GetItemByPath.
NewsObject itemByPath(const ChannelCollection& channels, const QString& sPath);

// The whole body of news: the feed locations the user keeps and the channels
// loaded from them. Loading operations never throw; they return a Boolean
// and leave the last failure in LastErrNumber/LastErrDescription/LastErrSource.
//
// A loading operation is Busy from its start to its end, Progress handlers
// included, and one called while another runs (from an event handled inside
// its wait) returns False at once without touching the collection.
//
// LoadAllChannels and LoadNewChannels fetch many feeds at once (FeedPrefetch),
// but announce, parse and number them one at a time in location order,
// exactly as if each were fetched in its turn.
// LoadAllChannels asks each server only for what changed since the channel
// it replaces was read (its validators); a "304 Not Modified" keeps that
// channel, renumbered for its new turn. A location that fails, or that a
// Cancel leaves unreached, keeps its earlier channel too, in its turn and
// marked stale, so a stopped or failing download never loses news.
//
// Both loops walk the locations as they stood when the loop started, and a
// location cut short by Cancel is no failure: nothing is recorded for it.
// A Cancel ends every running transfer at once; the feeds after it whose
// answers had already arrived in full are still loaded, each in its turn.
class clsNews : public QObject {
    Q_OBJECT
public:
    explicit clsNews(QObject* parent = nullptr);
    ~clsNews() override;

    // Reads a file written by Save(..., 1), adding the channels whose
    // locations are not held yet. On a missing or malformed file: no
    // channels, the failure recorded, False. Refused while a load runs,
    // like the other loading operations: False, the channels untouched and
    // the refusal recorded.
    bool LoadFromCache(const QString& sPath);
    // Loads one location as a channel numbered lChannelIndex and adds it.
    bool LoadChannel(const QString& sLocation, std::int32_t lChannelIndex,
                     platform::XmlNode oNode = {});
    // Empties Channels and loads every location; True when all loaded.
    bool LoadAllChannels();
    // Drops channels whose location left the list and loads the locations
    // that have no channel yet, numbering on after the highest index held.
    bool LoadNewChannels();
    // LoadNewChannels limited to the locations in `onlyThese` (say, those
    // an edit of the list added), leaving other channel-less ones alone.
    bool LoadNewChannels(const LocationCollection& onlyThese);
    // Removes the channel and the location; a missing key is ignored.
    void RemoveChannel(const QString& sLocation);
    // Asks a running load to stop (sets gbCancel).
    void Cancel();
    // The size and time limits of every feed transfer (tests shorten them).
    void setFetchLimits(const platform::FetchLimits& limits) { fetchLimits_ = limits; }
    bool Busy() const { return busy_; }
    ChannelCollection& Channels() { return channels_; }
    const ChannelCollection& Channels() const { return channels_; }
    // A new collection of the locations no channel was loaded from
    // (compared exactly, letter case included).
    LocationCollection NewLocations() const;
    // The location collection itself, shared with whoever set it.
    std::shared_ptr<LocationCollection> Locations() const { return locations_; }
    void setLocations(std::shared_ptr<LocationCollection> NewVal);
    std::int32_t ChannelCount() const { return channels_.count(); }
    // "7/" names channel 7, "7/12" its twelfth item. Throws NewsError
    // (type mismatch or overflow) when a part it uses is not a whole number.
    NewsObject GetItemByPath(const QString& sPath) const;
    // lFormat 1 writes the first format, 2 the export made by rsstoocs.xsl;
    // anything else writes nothing. Never reports a failure.
    void Save(const QString& sPath, std::int32_t lFormat = 0);
    // Save for callers that need to know: True when the file was written.
    // A failed write leaves the old file as it was.
    bool TrySave(const QString& sPath, std::int32_t lFormat);
    // Removes every channel; Locations and the error record stay.
    void Clear();
    // A new document in the first format holding every channel and item: what
    // the export transforms, and the measure of the day file written without it.
    std::unique_ptr<platform::XmlDocument> Serialize() const;
    std::int32_t LastErrNumber() const { return lastErrNumber_; }
    QString LastErrDescription() const { return lastErrDescription_; }
    QString LastErrSource() const { return lastErrSource_; }
    // Every location the last LoadAllChannels or LoadNewChannels failed to
    // read, in the order attempted.
    const QList<LoadFailure>& LastFailures() const { return failures_; }

signals:
    // Raised just before each location a load attempts: its 1-based
    // position, the number of locations and the location itself.
    void Progress(std::int32_t lProgress, std::int32_t lMax, const QString& sURL);

private:
    bool SaveAsOCS(const QString& sPath);
    void SetLastError(const QString& number, const QString& description, const QString& source);
    void ClearLastError();

    // LoadChannel's work, for callers that already hold the busy flag. A
    // transfer started ahead of the turn is loaded from instead of a new one.
    // `listLocation`: add the location to the list when it is not there.
    bool loadChannelWhileBusy(const QString& sLocation, std::int32_t lChannelIndex,
                              const platform::XmlNode& oNode, platform::DocumentFetch* prefetched = nullptr,
                              bool listLocation = true);
    // The channel to add for a location whose load returned False: the
    // earlier channel when the server said it has not changed, else none.
    std::unique_ptr<clsNewsChannel> keptChannel(const QString& sLocation, std::int32_t lChannelIndex,
                                                const clsNewsChannel& answer);
    platform::HttpValidators validatorsToSend(const QString& sLocation) const;
    enum class LocationChoice { All, OnlyNew };
    // The locations one loop attempts, in their turns, with their 1-based
    // positions among the `count` it walks.
    struct LocationWalk {
        LocationChoice choice;
        std::int32_t count;
        QList<std::int32_t> positions;
        QStringList turns;
    };
    bool loadNewChannelsAmong(const LocationCollection* onlyThese);
    // The loop of LoadAllChannels and LoadNewChannels over the locations as
    // they stood at its start (of them only `onlyThese`, when given):
    // Progress, then the load, for each location chosen; a set cancel flag
    // stops it after the location it interrupted.
    bool loadLocations(LocationChoice choice, std::int32_t indexBase, const LocationCollection* onlyThese = nullptr);
    LocationWalk chosenWalk(LocationChoice choice, const QStringList& walked,
                            const LocationCollection* onlyThese) const;
    bool loadEachLocation(const LocationWalk& walk, std::int32_t indexBase);
    // After a Stop at turn `turn - 1`: loads the answers that had arrived in
    // full for the later turns, and keeps the earlier channels of the rest.
    bool loadWhatArrived(FeedPrefetch& prefetch, const LocationWalk& walk, qsizetype turn, std::int32_t indexBase);
    std::int32_t nextIndex(LocationChoice choice, std::int32_t indexBase) const;
    // Records the location's failure and keeps its earlier channel instead.
    void recordFailure(const QString& location, std::int32_t channelIndex);
    // Puts the channel held aside for `location` back as channel
    // `lChannelIndex`, marked stale for `reason`; nothing when none is held.
    void keepEarlierChannel(const QString& location, std::int32_t lChannelIndex, const QString& reason);
    // The highest channel index held; 0 when there is no channel.
    std::int32_t highestIndex() const;
    // Records a failure that is not the model's own (out of memory, or an
    // exception from elsewhere) caught at the edge of a loading operation.
    void recordUnexpectedFailure(std::exception_ptr failure, const QString& headline, const QString& source);
    bool readCacheFile(const QString& sPath);

    std::shared_ptr<LocationCollection> locations_;
    ChannelCollection channels_;
    // While LoadAllChannels runs: the channels it emptied out of channels_,
    // kept until their locations have answered (a null entry was taken back).
    ChannelCollection heldAside_;
    QList<LoadFailure> failures_;
    platform::FetchLimits fetchLimits_ = platform::FetchLimits::defaults();
    bool busy_ = false;
    std::int32_t lastErrNumber_ = 0;
    QString lastErrDescription_;
    QString lastErrSource_;
};

} // namespace model
