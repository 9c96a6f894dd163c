// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/FeedPrefetch.h"

#include "platform/ErrorCodes.h"

namespace model {

FeedPrefetch::FeedPrefetch(platform::FetchLimits limits, ValidatorLookup validatorsFor, const QStringList& turns,
                           PrefetchBounds bounds)
    : limits_(limits), bounds_(bounds), validatorsFor_(std::move(validatorsFor))
{
    turns_.reserve(turns.size());
    for (const QString& location : turns) {
        const int turn = int(turns_.size());
        const QString server = platform::DocumentFetch::serverOf(location);
        Transfer transfer;
        transfer.location = location;
        transfer.server = server;
        turns_.push_back(std::move(transfer));
        turnByLocation_.insert(location, turn);
        if (!server.isEmpty())  // files are read in their turn
            servers_[server].waiting.push_back(turn);
    }
    for (auto server = servers_.keyBegin(); server != servers_.keyEnd(); ++server)
        offerNextOf(*server);
    startWhatFits();
}

// Destroying a running DocumentFetch aborts its transfer.
FeedPrefetch::~FeedPrefetch() = default;

platform::DocumentFetch* FeedPrefetch::fetchFor(const QString& location)
{
    const int turn = turnOf(location);
    if (turn < 0 || turns_[turn].server.isEmpty())
        return nullptr;
    // Its turn has come: it goes whatever else runs, on its server or at all.
    if (!turns_[turn].started)
        start(turn);
    return turns_[turn].fetch.get();
}

void FeedPrefetch::release(const QString& location)
{
    const int turn = turnOf(location);
    if (turn < 0)
        return;
    Transfer& transfer = turns_[turn];
    stopCounting(transfer);
    dropHeldAhead(transfer);
    transfer.fetch.reset();
    if (!transfer.server.isEmpty())
        offerNextOf(transfer.server);
    startWhatFits();
}

void FeedPrefetch::stop()
{
    stopped_ = true;
    for (Transfer& transfer : turns_) {
        if (!transfer.running)
            continue;
        transfer.fetch->abort();
        stopCounting(transfer);
    }
}

platform::DocumentFetch* FeedPrefetch::arrivedFor(const QString& location)
{
    const int turn = turnOf(location);
    if (turn < 0 || !turns_[turn].fetch)
        return nullptr;
    platform::DocumentFetch* fetch = turns_[turn].fetch.get();
    const bool arrived = fetch->isComplete() && fetch->error().errorCode != platform::errc::Cancelled;
    return arrived ? fetch : nullptr;
}

// Starts, earliest turn first, the feeds whose server has a free place.
// Each server is offered once per place it frees, so the work is in step
// with the number of transfers, not with the length of the list ahead.
void FeedPrefetch::startWhatFits()
{
    while (!stopped_ && roomAhead() && !candidates_.empty()) {
        const Candidate candidate = candidates_.top();
        candidates_.pop();
        Server& server = servers_[candidate.server];
        if (candidate.turn != server.offered)
            continue;  // outdated by a later offer
        server.offered = -1;
        if (server.running >= bounds_.perServer)
            continue;  // offered again when a place frees
        const int first = firstWaitingOn(server);
        if (first != candidate.turn) {
            offerNextOf(candidate.server);  // its first feed went in its turn meanwhile
            continue;
        }
        server.waiting.pop_front();
        turns_[first].heldAhead = true;
        ++heldAhead_;
        start(first);
        offerNextOf(candidate.server);
    }
}

bool FeedPrefetch::roomAhead() const
{
    return running_ < bounds_.atOnce && heldAhead_ < bounds_.heldAhead
           && bytesHeldAhead_ < bounds_.bytesHeldAhead;
}

void FeedPrefetch::start(int turn)
{
    Transfer& transfer = turns_[turn];
    transfer.started = true;
    transfer.running = true;
    ++running_;
    ++servers_[transfer.server].running;
    transfer.fetch = std::make_unique<platform::DocumentFetch>(limits_);
    // A network fetch never finishes inside start(), so this cannot run
    // while a transfer is being started.
    connect(transfer.fetch.get(), &platform::DocumentFetch::finished, this, [this, turn] { onFinished(turn); });
    transfer.fetch->start(transfer.location, validatorsFor_(transfer.location));
}

void FeedPrefetch::onFinished(int turn)
{
    Transfer& transfer = turns_[turn];
    stopCounting(transfer);
    if (transfer.heldAhead) {
        transfer.heldBytes = transfer.fetch->bytes().size();
        bytesHeldAhead_ += transfer.heldBytes;
    }
    offerNextOf(transfer.server);
    startWhatFits();
}

void FeedPrefetch::offerNextOf(const QString& serverKey)
{
    Server& server = servers_[serverKey];
    if (server.running >= bounds_.perServer)
        return;
    const int first = firstWaitingOn(server);
    // One offer a server at a time: the heap stays as small as the places.
    if (first < 0 || first == server.offered)
        return;
    server.offered = first;
    candidates_.push({first, serverKey});
}

int FeedPrefetch::firstWaitingOn(Server& server)
{
    while (!server.waiting.empty() && turns_[server.waiting.front()].started)
        server.waiting.pop_front();
    return server.waiting.empty() ? -1 : server.waiting.front();
}

void FeedPrefetch::stopCounting(Transfer& transfer)
{
    // A fetch aborted by a cancelled wait never says it finished.
    if (!transfer.running)
        return;
    transfer.running = false;
    --running_;
    --servers_[transfer.server].running;
}

void FeedPrefetch::dropHeldAhead(Transfer& transfer)
{
    if (!transfer.heldAhead)
        return;
    transfer.heldAhead = false;
    --heldAhead_;
    bytesHeldAhead_ -= transfer.heldBytes;
    transfer.heldBytes = 0;
}

int FeedPrefetch::turnOf(const QString& location) const
{
    return turnByLocation_.value(location, -1);
}

} // namespace model
