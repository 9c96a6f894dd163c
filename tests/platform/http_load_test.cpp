// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/DocumentFetch.h"
#include "platform/ErrorCodes.h"
#include "platform/XmlDocument.h"
#include "support/LoopbackServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkRequest>
#include <gtest/gtest.h>

using platform::DocumentFetch;
using platform::FetchLimits;
using platform::XmlDocument;
using testsupport::LoopbackServer;
using testsupport::Response;
namespace errc = platform::errc;

namespace {

// Smallest feed the checks parse; its channel title is what each successful fetch must yield.
const QByteArray kFeed = "<rss><channel><title>Over the wire</title></channel></rss>";

// Fetches and waits in the event loop, as the news model does.
void fetchAndWait(DocumentFetch& fetch, const QString& location)
{
    // An ASSERT in a void helper returns only from the helper, so the calling test still runs its
    // checks after a failed start.
    ASSERT_TRUE(fetch.start(location));
    // Completion happens only through queued events, so the loop blocks on WaitForMoreEvents
    // instead of spinning until the fetch marks itself complete.
    while (!fetch.isComplete())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Small enough that every failure row ends well inside the 5000 ms check: the 200 KiB body is over
// 64 KiB, silence ends after 400 ms, and a trickle ends after 1500 ms.
FetchLimits quickLimits()
{
    FetchLimits limits;
    limits.maxBytes = 64 * 1024;
    limits.inactivityMs = 400;
    limits.overallMs = 1500;
    return limits;
}

TEST(HttpLoad, FetchesParsesAndDecodesCompressedBodies)
{
    LoopbackServer server;
    server.serve("/plain", kFeed);
    Response gzipped;
    gzipped.body = kFeed;
    gzipped.gzip = true;
    server.route("/gzip", gzipped);
    server.redirect("/moved", "/plain");

    // Plain, gzip-compressed and redirected bodies must all come back as the same parseable bytes;
    // the compressed body is decoded before loadXml sees it.
    for (const char* path : {"/plain", "/gzip", "/moved"}) {
        DocumentFetch fetch;
        fetchAndWait(fetch, server.urlText(path));
        EXPECT_EQ(fetch.error().errorCode, 0) << path << fetch.error().reason.toStdString();
        XmlDocument doc;
        EXPECT_TRUE(doc.loadXml(fetch.bytes(), fetch.url()));
        EXPECT_EQ(doc.selectSingleNode(u"rss/channel/title").text(), "Over the wire") << path;
    }
    DocumentFetch moved;
    fetchAndWait(moved, server.urlText("/moved"));
    // After a redirect, url() reports the address the bytes came from, not the one passed to
    // start.
    EXPECT_EQ(moved.url(), server.urlText("/plain")) << "the address the bytes came from";
}

TEST(HttpLoad, AFetchReturnsBeforeTheAnswerArrives)
{
    LoopbackServer server;
    Response slow;
    slow.body = kFeed;
    slow.delayMs = 200;
    server.route("/slow", slow);
    DocumentFetch fetch;
    // The answer is delayed by 200 ms, so start must return with the fetch still incomplete; the
    // bytes only arrive while events are processed.
    ASSERT_TRUE(fetch.start(server.urlText("/slow")));
    EXPECT_FALSE(fetch.isComplete());
    while (!fetch.isComplete())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    EXPECT_EQ(fetch.bytes(), kFeed);
}

// The server's response, the error code the fetch must end with, and a fragment its reason text
// must contain.
struct TransferFailure {
    const char* name;
    Response response;
    int expectedCode;
    const char* reasonContains;
};

class HttpFailures : public ::testing::TestWithParam<TransferFailure> {};

TEST_P(HttpFailures, EndWithANamedTransferError)
{
    const TransferFailure& failure = GetParam();
    LoopbackServer server;
    server.route("/feed", failure.response);
    DocumentFetch fetch(quickLimits());
    QElapsedTimer clock;
    clock.start();
    fetchAndWait(fetch, server.urlText("/feed"));
    // The 5000 ms bound shows that every failure is ended by the fetch's own limits.
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(fetch.error().errorCode, failure.expectedCode) << fetch.error().reason.toStdString();
    EXPECT_TRUE(fetch.error().reason.contains(QString::fromUtf8(failure.reasonContains)))
        << fetch.error().reason.toStdString();
    // A failed fetch exposes no bytes, even when the server did send a body, as the 404 and 500
    // rows do.
    EXPECT_TRUE(fetch.bytes().isEmpty());
}

Response withStatus(int status)
{
    Response r;
    r.status = status;
    r.body = kFeed;  // a body with an error status is still an error
    return r;
}

// 200 KiB of filler inside the tags, over the 64 KiB limit. declareLength decides whether
// Content-Length announces the size up front or the size only shows while reading; both paths must
// end in TooLarge.
Response bigBody(bool declareLength)
{
    Response r;
    r.body = "<rss>" + QByteArray(200 * 1024, 'x') + "</rss>";
    r.sendContentLength = declareLength;
    return r;
}

Response hanging()
{
    Response r;
    r.hang = true;
    return r;
}

Response endless()
{
    Response r;
    r.endless = true;
    return r;
}

// At one byte per 100 ms, the 4000 bytes would take 400 seconds, so only the 1500 ms overall limit
// can end the transfer.
Response trickling()
{
    Response r;
    r.body = QByteArray(4000, ' ');
    r.trickleBytes = 1;
    r.trickleIntervalMs = 100;  // always within the inactivity limit, never done in time
    return r;
}

// These rows are named by their name field, which holds letters only and so makes a valid gtest
// name.
INSTANTIATE_TEST_SUITE_P(
    Transfers, HttpFailures,
    ::testing::Values(TransferFailure{"NotFound", withStatus(404), errc::HttpStatus, "404"},
                      TransferFailure{"ServerError", withStatus(500), errc::HttpStatus, "500"},
                      TransferFailure{"DeclaredTooLarge", bigBody(true), errc::TooLarge, "too large"},
                      TransferFailure{"UndeclaredTooLarge", bigBody(false), errc::TooLarge, "too large"},
                      TransferFailure{"Endless", endless(), errc::TooLarge, "too large"},
                      TransferFailure{"Silent", hanging(), errc::InactivityTimeout, "Timed out"},
                      TransferFailure{"Trickling", trickling(), errc::OverallTimeout, "Timed out"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HttpLoad, RedirectLoopsAndRedirectsToFilesFail)
{
    LoopbackServer server;
    server.redirect("/a", "/b");
    server.redirect("/b", "/a");
    // The third route redirects to a file address; such a redirect must be refused, and its target
    // must be named in the reason.
    server.redirect("/to-file", "file:///etc/passwd");

    DocumentFetch loop;
    fetchAndWait(loop, server.urlText("/a"));
    EXPECT_EQ(loop.error().errorCode, errc::TooManyRedirects) << loop.error().reason.toStdString();
    // requestCount counts every path, and the loop is checked before the file redirect is
    // requested, so all 11 requests belong to the loop.
    EXPECT_EQ(server.requestCount(), 11) << "the first request and ten redirects";

    DocumentFetch toFile;
    fetchAndWait(toFile, server.urlText("/to-file"));
    EXPECT_EQ(toFile.error().errorCode, errc::RedirectRefused);
    EXPECT_TRUE(toFile.error().reason.contains("file:///etc/passwd"));
    EXPECT_TRUE(toFile.bytes().isEmpty());
}

// A feed whose server moved to https is followed there. Nothing listens on
// the https side here, so the transfer ends refused by the network, not by
// the redirect.
TEST(HttpLoad, ARedirectFromHttpToHttpsIsFollowed)
{
    // A server that lives only for this block yields a port on which nothing listens once the
    // block ends.
    quint16 closedPort;
    {
        LoopbackServer gone;
        closedPort = gone.port();
    }
    LoopbackServer server;
    server.redirect("/feed", QStringLiteral("https://127.0.0.1:%1/feed").arg(closedPort), 301);
    DocumentFetch fetch;
    fetchAndWait(fetch, server.urlText("/feed"));
    // The redirect is requested once and then followed. The fetch must fail because the connection
    // fails, not because it was refused as a redirect.
    EXPECT_EQ(server.requestCount("/feed"), 1);
    EXPECT_NE(fetch.error().errorCode, errc::RedirectRefused) << fetch.error().reason.toStdString();
    EXPECT_NE(fetch.error().errorCode, 0);
}

TEST(HttpLoad, ARefusedConnectionIsANetworkError)
{
    quint16 closedPort;
    {
        LoopbackServer server;
        closedPort = server.port();
    }
    DocumentFetch fetch;
    // The same closed-port method over plain http must end in NetworkError, with a reason to show.
    fetchAndWait(fetch, QStringLiteral("http://127.0.0.1:%1/feed").arg(closedPort));
    EXPECT_EQ(fetch.error().errorCode, errc::NetworkError);
    EXPECT_FALSE(fetch.error().reason.isEmpty());
}

TEST(HttpLoad, AbortCompletesAtOnceWithoutBytes)
{
    LoopbackServer server;
    server.route("/hang", hanging());
    DocumentFetch fetch;
    ASSERT_TRUE(fetch.start(server.urlText("/hang")));
    // abort completes the fetch synchronously: isComplete is true with no events processed, the
    // code is Cancelled, and no bytes are kept.
    fetch.abort();
    EXPECT_TRUE(fetch.isComplete());
    EXPECT_EQ(fetch.error().errorCode, errc::Cancelled);
    EXPECT_TRUE(fetch.bytes().isEmpty());
}

// Feeds from one host share a connection where it speaks HTTP/2 (over TLS,
// which the loopback server does not), so nothing may switch that off.
TEST(HttpLoad, FeedRequestsAllowHttp2)
{
    // The pair holds an entity tag and an empty second value. The tag is sent as If-None-Match,
    // and the empty value leaves If-Modified-Since unset.
    const QNetworkRequest request =
        platform::feedRequest(QUrl("https://feeds.example/rss"), {"\"v1\"", {}});
    EXPECT_TRUE(request.attribute(QNetworkRequest::Http2AllowedAttribute).toBool());
    EXPECT_EQ(request.rawHeader("If-None-Match"), "\"v1\"");
    EXPECT_FALSE(request.hasRawHeader("If-Modified-Since"));
}

} // namespace
