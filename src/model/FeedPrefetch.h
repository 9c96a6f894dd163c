// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/DocumentFetch.h"

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

namespace model {

// How many feeds a load fetches at once, and how many of them from one
// server (what browsers allow themselves): the waits overlap, everything
// else stays one location at a time. A server is a host and port.
inline constexpr int FeedsFetchedAtOnce = 24;
inline constexpr int FeedsFetchedAtOncePerServer = 6;
// Answers fetched ahead of their turn wait here until it comes. So that a
// slow feed holding the turn cannot fill memory, no transfer starts ahead
// while this many are held (running or arrived) or the arrived ones hold
// this many bytes; the one in turn always goes.
inline constexpr int FeedsHeldAhead = 4 * FeedsFetchedAtOnce;
inline constexpr std::int64_t BytesHeldAhead = 64 * 1024 * 1024;

// The bounds above, in one place so that tests can shrink them.
struct PrefetchBounds {
    int atOnce = FeedsFetchedAtOnce;
    int perServer = FeedsFetchedAtOncePerServer;
    int heldAhead = FeedsHeldAhead;
    std::int64_t bytesHeldAhead = BytesHeldAhead;
};

// Fetches the feeds whose turns come later while the one in turn is waited
// for, parsed and transformed, filling the places free on every server in
// turn order, so that a slow server holds back only its own feeds. Only
// http(s) locations are fetched ahead; files are read in their turn.
// Whatever is still running when the object goes (the load ended) or at
// stop() is aborted at once.
class FeedPrefetch : public QObject {
    Q_OBJECT
public:
    // The validators to send for a location (empty: an ordinary request).
    using ValidatorLookup = std::function<platform::HttpValidators(const QString& location)>;

    // `turns`: the locations in the order their turns come, each once.
    FeedPrefetch(platform::FetchLimits limits, ValidatorLookup validatorsFor, const QStringList& turns,
                 PrefetchBounds bounds = {});
    ~FeedPrefetch() override;

    // The transfer for `location`, started now if it was not yet; null for a
    // location that is not fetched over the network. Valid until release().
    platform::DocumentFetch* fetchFor(const QString& location);
    // The location has had its turn: its transfer goes, making room for the next.
    void release(const QString& location);
    // Ends every running transfer at once; none starts any more.
    void stop();
    // The answer that had arrived in full for `location` before stop(), or null.
    platform::DocumentFetch* arrivedFor(const QString& location);

private:
    struct Transfer {
        QString location;
        QString server;
        std::unique_ptr<platform::DocumentFetch> fetch;  // null until started, and after release
        bool started = false;
        bool running = false;
        bool heldAhead = false;      // started before its turn, not yet released
        std::int64_t heldBytes = 0;  // what its answer adds to the bytes held ahead
    };
    struct Server {
        int running = 0;
        std::deque<int> waiting;  // turns not started yet, in order (started ones skipped as met)
        int offered = -1;         // the turn of its one offer in the heap; -1: none
    };
    // A server with a free place and a feed waiting, ordered by that feed's turn.
    struct Candidate {
        int turn;
        QString server;
        bool operator>(const Candidate& other) const { return turn > other.turn; }
    };

    void startWhatFits();
    bool roomAhead() const;
    void start(int turn);
    void onFinished(int turn);
    void offerNextOf(const QString& server);
    int firstWaitingOn(Server& server);
    void dropHeldAhead(Transfer& transfer);
    void stopCounting(Transfer& transfer);
    int turnOf(const QString& location) const;

    platform::FetchLimits limits_;
    PrefetchBounds bounds_;
    ValidatorLookup validatorsFor_;
    std::vector<Transfer> turns_;
    QHash<QString, int> turnByLocation_;
    QHash<QString, Server> servers_;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> candidates_;
    int running_ = 0;
    int heldAhead_ = 0;
    std::int64_t bytesHeldAhead_ = 0;
    bool stopped_ = false;
};

} // namespace model
