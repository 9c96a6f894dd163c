// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ModelTestSupport.h"

#include "model/clsNews.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace modeltest {

// One Progress signal as recorded by the fixture. The defaulted == lets a test compare the whole
// list of events against an expected vector.
struct ProgressEvent {
    int position;
    int count;
    QString location;
    int lastErrNumber;  // as the handler saw it
    bool busy;

    bool operator==(const ProgressEvent&) const = default;
};

// A collection over feeds served by loopback servers: "/ok-N" answers a
// feed titled N, "/bad-N" answers 404, "/hung-N" never answers.
class NewsLoading : public ::testing::Test {
protected:
    NewsLoading()
    {
        // The locations object is handed over before any names are added. setLocations below later
        // fills the same object through the fixture's pointer.
        news.setLocations(locations);
        QObject::connect(&news, &model::clsNews::Progress, [this](int position, int count, const QString& url) {
            // LastErrNumber and Busy are read while the signal is being handled, so each event
            // shows the collection's state at that point of the load.
            events.push_back({position, count, url, news.LastErrNumber(), news.Busy()});
            // An optional hook that lets a test act at a chosen position while the load is still
            // running.
            if (onProgress)
                onProgress(position);
        });
    }

    QString location(const QString& name) { return locationOn(server, name); }

    QString locationOn(testsupport::LoopbackServer& on, const QString& name)
    {
        // The prefix chooses the response. Any name that starts with neither "ok" nor "hung" gets
        // a 404, not only "bad-N".
        if (name.startsWith("ok")) {
            // For example, "ok-2" serves a feed titled "ok-2" with one item titled "ok-2 item".
            on.serve("/" + name, rssFeed(name, {name + " item|http://item/|"}));
        } else if (name.startsWith("hung")) {
            testsupport::Response hung;
            hung.hang = true;
            on.route("/" + name, hung);
        } else {
            testsupport::Response missing;
            missing.status = 404;
            on.route("/" + name, missing);
        }
        return on.urlText("/" + name);
    }

    void setLocations(const QStringList& names)
    {
        locations->clear();
        // location() is called twice per name and so registers the same route twice. Key and value
        // are the same URL.
        for (const QString& name : names)
            locations->add(location(name), location(name));
    }

    // Title and index of each channel, in collection order.
    std::vector<std::pair<QString, int>> channelTitles() const
    {
        std::vector<std::pair<QString, int>> titles;
        for (const auto& channel : news.Channels())
            titles.emplace_back(channel->Title(), channel->Index());
        return titles;
    }

    // Members are destroyed in reverse order, so news goes before the server that answers its
    // requests.
    testsupport::LoopbackServer server;
    std::shared_ptr<model::LocationCollection> locations = std::make_shared<model::LocationCollection>();
    model::clsNews news;
    std::vector<ProgressEvent> events;
    std::function<void(int)> onProgress;
};

} // namespace modeltest
