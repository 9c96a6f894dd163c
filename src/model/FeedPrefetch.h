#pragma once

#include "platform/DocumentFetch.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

namespace model {

// How many feeds a load fetches at once, and how many of them from one
// server: the waits overlap, everything else stays one location at a time.
inline constexpr int FeedsFetchedAtOnce = 6;
inline constexpr int FeedsFetchedAtOncePerServer = 2;
// How far ahead of the turn a load looks: answers that came early wait
// here, so memory stays bounded while a slow feed holds the turn.
inline constexpr int FeedsHeldAhead = 2 * FeedsFetchedAtOnce;

// Fetches the feeds whose turn comes next while the one in turn is waited
// for, parsed and transformed. Only http(s) locations are fetched ahead;
// files are read in their turn. Whatever is still running when the object
// goes (the load ended or was cancelled) is aborted at once.
class FeedPrefetch : public QObject {
    Q_OBJECT
public:
    // The validators to send for a location (empty: an ordinary request).
    using ValidatorLookup = std::function<platform::HttpValidators(const QString& location)>;

    FeedPrefetch(platform::FetchLimits limits, ValidatorLookup validatorsFor);
    ~FeedPrefetch() override;

    // The locations in the order their turns come, the first being the one
    // about to load. Starts transfers for the first FeedsHeldAhead of them,
    // in order, while fewer than FeedsFetchedAtOnce run (and fewer than
    // FeedsFetchedAtOncePerServer on their server); transfers for locations
    // no longer among them are dropped.
    void lookAhead(const QStringList& upcoming);
    // The transfer for `location`, started now if it was not yet; null for a
    // location that is not fetched over the network. Valid until release().
    platform::DocumentFetch* fetchFor(const QString& location);
    // The location has had its turn: its transfer goes, making room for the next.
    void release(const QString& location);

private:
    struct Transfer {
        QString location;
        QString server;
        std::unique_ptr<platform::DocumentFetch> fetch;  // null until started

        bool running() const { return fetch && !fetch->isComplete(); }
    };

    void startWhatFits();
    void start(Transfer& transfer);
    int running() const;
    int runningOn(const QString& server) const;
    Transfer* find(const QString& location);

    platform::FetchLimits limits_;
    ValidatorLookup validatorsFor_;
    std::vector<Transfer> window_;  // in turn order
};

} // namespace model
