#include "model/FeedPrefetch.h"

#include <algorithm>

namespace model {

FeedPrefetch::FeedPrefetch(platform::FetchLimits limits, ValidatorLookup validatorsFor)
    : limits_(limits), validatorsFor_(std::move(validatorsFor))
{
}

// Destroying a running DocumentFetch aborts its transfer.
FeedPrefetch::~FeedPrefetch() = default;

void FeedPrefetch::lookAhead(const QStringList& upcoming)
{
    std::vector<Transfer> next;
    for (const QString& location : upcoming.mid(0, FeedsHeldAhead)) {
        const QString server = platform::DocumentFetch::serverOf(location);
        if (server.isEmpty())
            continue;  // files are read in their turn
        Transfer* held = find(location);
        next.push_back(held ? std::move(*held) : Transfer{location, server, nullptr});
    }
    window_ = std::move(next);
    startWhatFits();
}

platform::DocumentFetch* FeedPrefetch::fetchFor(const QString& location)
{
    Transfer* transfer = find(location);
    if (!transfer) {
        const QString server = platform::DocumentFetch::serverOf(location);
        if (server.isEmpty())
            return nullptr;
        window_.insert(window_.begin(), Transfer{location, server, nullptr});
        transfer = &window_.front();
    }
    // Its turn has come: it goes whatever else runs on its server.
    if (!transfer->fetch)
        start(*transfer);
    return transfer->fetch.get();
}

void FeedPrefetch::release(const QString& location)
{
    std::erase_if(window_, [&](const Transfer& transfer) { return transfer.location == location; });
    startWhatFits();
}

void FeedPrefetch::startWhatFits()
{
    for (Transfer& transfer : window_) {
        if (running() >= FeedsFetchedAtOnce)
            return;
        if (!transfer.fetch && runningOn(transfer.server) < FeedsFetchedAtOncePerServer)
            start(transfer);
    }
}

void FeedPrefetch::start(Transfer& transfer)
{
    transfer.fetch = std::make_unique<platform::DocumentFetch>(limits_);
    // A finished transfer makes room for the next one. A network fetch
    // never finishes inside start(), so this cannot run while the window is
    // being rearranged.
    connect(transfer.fetch.get(), &platform::DocumentFetch::finished, this, &FeedPrefetch::startWhatFits);
    transfer.fetch->start(transfer.location, validatorsFor_(transfer.location));
}

int FeedPrefetch::running() const
{
    return int(std::count_if(window_.begin(), window_.end(), [](const Transfer& transfer) {
        return transfer.running();
    }));
}

int FeedPrefetch::runningOn(const QString& server) const
{
    return int(std::count_if(window_.begin(), window_.end(), [&](const Transfer& transfer) {
        return transfer.server == server && transfer.running();
    }));
}

FeedPrefetch::Transfer* FeedPrefetch::find(const QString& location)
{
    const auto found = std::find_if(window_.begin(), window_.end(),
                                    [&](const Transfer& transfer) { return transfer.location == location; });
    return found == window_.end() ? nullptr : &*found;
}

} // namespace model
