// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A download asks each server only for what changed since the channel it
// replaces was read; "304 Not Modified" keeps that channel.
#include "NewsLoadingFixture.h"

#include <QTemporaryDir>

namespace {

using model::clsNewsChannel;
using modeltest::NewsLoading;
using platform::HttpValidators;

const QByteArray etag1 = "\"v1\"";
const QByteArray etag2 = "\"v2\"";
const QByteArray monday = "Mon, 07 Dec 2026 10:00:00 GMT";

// What the server holds for a feed.
struct Version {
    QString title;
    QByteArray etag = {};  // a case names only the validators its server sends
    QByteArray lastModified = {};
    bool ignoreConditions = false;
};

class ConditionalDownload : public NewsLoading {
protected:
    QString serveVersion(const QString& name, const Version& version)
    {
        testsupport::Response response;
        response.body = modeltest::rssFeed(version.title, {version.title + " item|http://item/1|",
                                                           version.title + " second|http://item/2|"});
        response.etag = version.etag;
        response.lastModified = version.lastModified;
        response.ignoreConditions = version.ignoreConditions;
        server.route("/" + name, response);
        return server.urlText("/" + name);
    }

    clsNewsChannel* channel(const QString& location)
    {
        auto* found = news.Channels().find(location);
        return found ? found->get() : nullptr;
    }

    // The conditional headers of the latest request for `name`.
    std::pair<QByteArray, QByteArray> conditionsSent(const QString& name) const
    {
        for (auto request = server.requests().crbegin(); request != server.requests().crend(); ++request) {
            if (request->path == "/" + name)
                return {request->header("If-None-Match"), request->header("If-Modified-Since")};
        }
        return {};
    }
};

struct ConditionalCase {
    const char* name;
    Version first;
    Version second;               // what the server holds at the second download
    std::pair<QByteArray, QByteArray> conditionsSent;  // If-None-Match, If-Modified-Since
    bool kept;                                         // the first channel stays
    QString title;
    HttpValidators validators;                         // held afterwards
};

TEST_F(ConditionalDownload, TheSecondDownloadSendsTheValidatorsAndKeepsWhatDidNotChange)
{
    const ConditionalCase cases[] = {
        {"same ETag", {"A", etag1}, {"A", etag1}, {etag1, ""}, true, "A", {etag1, ""}},
        {"same Last-Modified", {"A", "", monday}, {"A", "", monday}, {"", monday}, true, "A", {"", monday}},
        {"both", {"A", etag1, monday}, {"A", etag1, monday}, {etag1, monday}, true, "A", {etag1, monday}},
        {"changed feed", {"A", etag1}, {"B", etag2}, {etag1, ""}, false, "B", {etag2, ""}},
        {"server ignores validators", {"A", etag1, "", true}, {"B", etag1, "", true}, {etag1, ""}, false, "B",
         {etag1, ""}},
        {"no validators", {"A"}, {"B"}, {"", ""}, false, "B", {}},
    };
    for (const ConditionalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A feed before it, left out the second time, moves it up a number.
        setLocations({"ok-before"});
        const QString name = QString(c.name).replace(' ', '-');
        const QString feed = serveVersion(name, c.first);
        locations->add(feed, feed);
        ASSERT_TRUE(news.LoadAllChannels());
        const clsNewsChannel* first = channel(feed);
        ASSERT_TRUE(first);
        ASSERT_EQ(first->Index(), 2);
        EXPECT_EQ(first->Validators(), (HttpValidators{c.first.etag, c.first.lastModified}));

        locations->remove(location("ok-before"));
        serveVersion(name, c.second);
        EXPECT_TRUE(news.LoadAllChannels());

        EXPECT_EQ(conditionsSent(name), c.conditionsSent);
        const clsNewsChannel* second = channel(feed);
        ASSERT_TRUE(second);
        EXPECT_EQ(second == first, c.kept);
        EXPECT_EQ(second->Title(), c.title);
        EXPECT_EQ(second->Validators(), c.validators);
        // Renumbered in place: the channel and its items answer to number 1.
        EXPECT_EQ(news.ChannelCount(), 1);
        EXPECT_EQ(second->Index(), 1);
        ASSERT_EQ(second->Count(), 2);
        EXPECT_EQ(second->Items().at(1).Path(), "1/2");
        EXPECT_EQ(std::get<model::clsNewsItem*>(news.GetItemByPath("1/2")), &second->Items().at(1));
    }
}

// Only a question asked gets "not modified" for an answer: a 304 to a plain
// request is a failed download, as it always was, not an empty channel.
TEST_F(ConditionalDownload, A304NobodyAskedForIsAFailure)
{
    testsupport::Response stuck;
    stuck.status = 304;
    server.route("/stuck", stuck);
    const QString feed = server.urlText("/stuck");
    locations->add(feed, feed);

    EXPECT_FALSE(news.LoadAllChannels());
    EXPECT_EQ(news.ChannelCount(), 0);
    EXPECT_TRUE(news.LastErrDescription().startsWith("Failed to load document")) << news.LastErrDescription().toStdString();
}

class ConditionalFromTheDayFile : public ConditionalDownload {
protected:
    // A day file holding one channel for `location`, with `attributes`
    // written on its channel element.
    QString dayFile(const QString& location, const QString& attributes)
    {
        const QString xml =
            "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">"
            "<channel xmlns=\"http://my.netscape.com/rdf/simple/0.9/\" rdf:about=\"" + location + "\" " + attributes + ">"
            "<lastBuildDate>then</lastBuildDate><title>Cached</title><link/><description/>"
            "<item><title>Cached item</title><link>http://item/c</link><link>http://item/c</link><description/></item>"
            "</channel></rdf:RDF>";
        return modeltest::writeFile(dir.path(), "rss_121226.xml", xml.toUtf8());
    }

    QTemporaryDir dir;
};

TEST_F(ConditionalFromTheDayFile, ValidatorsAreKeptInTheDayFileAndAskedWithAfterAStart)
{
    const QString feed = serveVersion("feed", {"A", etag1, monday});
    locations->add(feed, feed);
    ASSERT_TRUE(news.LoadAllChannels());
    const QString file = dir.filePath("rss_121226.xml");
    news.Save(file, 1);
    const QByteArray saved = modeltest::readFile(file);
    EXPECT_TRUE(saved.contains("xmlns:hl=\"urn:x-headliner:day-file\"")) << saved.constData();
    EXPECT_TRUE(saved.contains("hl:etag=\"&quot;v1&quot;\"")) << saved.constData();

    // The next start of the day reads the file, then downloads.
    model::clsNews restarted;
    restarted.setLocations(std::make_shared<model::LocationCollection>());
    ASSERT_TRUE(restarted.LoadFromCache(file));
    const clsNewsChannel* cached = restarted.Channels().at(0).get();
    EXPECT_EQ(cached->Validators(), (HttpValidators{etag1, monday}));

    EXPECT_TRUE(restarted.LoadAllChannels());
    EXPECT_EQ(conditionsSent("feed"), std::make_pair(etag1, monday));
    EXPECT_EQ(restarted.Channels().at(0).get(), cached);
}

TEST_F(ConditionalFromTheDayFile, WhatTheDayFileHoldsIsSentOnlyWhenItIsSafe)
{
    struct Case {
        const char* name;
        QString attributes;
        std::pair<QByteArray, QByteArray> conditionsSent;
    };
    const Case cases[] = {
        {"written before validators were kept", "", {"", ""}},
        {"our namespace under another prefix", "xmlns:x=\"urn:x-headliner:day-file\" x:etag=\"&quot;v1&quot;\"",
         {etag1, ""}},
        {"another namespace", "xmlns:x=\"urn:elsewhere\" x:etag=\"&quot;v1&quot;\"", {"", ""}},
        {"a header smuggled in", "xmlns:hl=\"urn:x-headliner:day-file\" hl:etag=\"v1&#13;&#10;X-Injected: 1\" "
                                 "hl:lastModified=\"" + QString(monday) + "\"", {"", monday}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString feed = serveVersion("feed", {"A", etag1, ""});
        model::clsNews restarted;
        restarted.setLocations(std::make_shared<model::LocationCollection>());
        ASSERT_TRUE(restarted.LoadFromCache(dayFile(feed, c.attributes)));
        ASSERT_EQ(restarted.ChannelCount(), 1);
        EXPECT_EQ(restarted.Channels().at(0)->Title(), "Cached");

        EXPECT_TRUE(restarted.LoadAllChannels());
        EXPECT_EQ(conditionsSent("feed"), c.conditionsSent);
        EXPECT_TRUE(server.requests().last().header("X-Injected").isEmpty());
        // A matching ETag keeps the cached channel; otherwise the feed is read.
        EXPECT_EQ(restarted.Channels().at(0)->Title(), c.conditionsSent.first == etag1 ? "Cached" : "A");
    }
}

} // namespace
