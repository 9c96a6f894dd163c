#include "platform/ErrorCodes.h"
#include "platform/XmlDocument.h"
#include "support/LoopbackServer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using platform::FetchLimits;
using platform::XmlDocument;
using testsupport::LoopbackServer;
using testsupport::Response;
namespace errc = platform::errc;

namespace {

const QByteArray kFeed = "<rss><channel><title>Over the wire</title></channel></rss>";

// Loads asynchronously and waits in the event loop, as the news model does.
void loadAndWait(XmlDocument& doc, const QString& location)
{
    doc.setAsync(true);
    ASSERT_TRUE(doc.load(location));
    while (doc.readyState() != XmlDocument::Completed)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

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

    for (const char* path : {"/plain", "/gzip", "/moved"}) {
        XmlDocument doc;
        loadAndWait(doc, server.urlText(path));
        EXPECT_EQ(doc.parseError().errorCode, 0) << path << doc.parseError().reason.toStdString();
        EXPECT_EQ(doc.selectSingleNode(u"rss/channel/title").text(), "Over the wire") << path;
    }
}

TEST(HttpLoad, AsyncLoadReturnsBeforeTheAnswerArrives)
{
    LoopbackServer server;
    Response slow;
    slow.body = kFeed;
    slow.delayMs = 200;
    server.route("/slow", slow);
    XmlDocument doc;
    doc.setAsync(true);
    ASSERT_TRUE(doc.load(server.urlText("/slow")));
    EXPECT_EQ(doc.readyState(), XmlDocument::Loading);
    loadAndWait(doc, server.urlText("/slow"));
    EXPECT_EQ(doc.documentElement().nodeName(), "rss");
}

TEST(HttpLoad, SyncLoadWaitsForTheDocument)
{
    LoopbackServer server;
    server.serve("/feed", kFeed);
    XmlDocument doc;
    ASSERT_TRUE(doc.load(server.urlText("/feed")));
    EXPECT_EQ(doc.readyState(), XmlDocument::Completed);
    EXPECT_EQ(doc.documentElement().nodeName(), "rss");
}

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
    XmlDocument doc;
    doc.setFetchLimits(quickLimits());
    QElapsedTimer clock;
    clock.start();
    loadAndWait(doc, server.urlText("/feed"));
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_EQ(doc.parseError().errorCode, failure.expectedCode) << doc.parseError().reason.toStdString();
    EXPECT_TRUE(doc.parseError().reason.contains(QString::fromUtf8(failure.reasonContains)))
        << doc.parseError().reason.toStdString();
    EXPECT_TRUE(doc.documentElement().isNull());
}

Response withStatus(int status)
{
    Response r;
    r.status = status;
    r.body = kFeed;  // a body with an error status is still an error
    return r;
}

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

Response trickling()
{
    Response r;
    r.body = QByteArray(4000, ' ');
    r.trickleBytes = 1;
    r.trickleIntervalMs = 100;  // always within the inactivity limit, never done in time
    return r;
}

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
    server.redirect("/to-file", "file:///etc/passwd");

    XmlDocument loop;
    loadAndWait(loop, server.urlText("/a"));
    EXPECT_EQ(loop.parseError().errorCode, errc::TooManyRedirects) << loop.parseError().reason.toStdString();
    EXPECT_EQ(server.requestCount(), 11) << "the first request and ten redirects";

    XmlDocument toFile;
    loadAndWait(toFile, server.urlText("/to-file"));
    EXPECT_EQ(toFile.parseError().errorCode, errc::RedirectRefused);
    EXPECT_TRUE(toFile.parseError().reason.contains("file:///etc/passwd"));
    EXPECT_TRUE(toFile.documentElement().isNull());
}

TEST(HttpLoad, ARefusedConnectionIsANetworkError)
{
    quint16 closedPort;
    {
        LoopbackServer server;
        closedPort = server.port();
    }
    XmlDocument doc;
    loadAndWait(doc, QStringLiteral("http://127.0.0.1:%1/feed").arg(closedPort));
    EXPECT_EQ(doc.parseError().errorCode, errc::NetworkError);
    EXPECT_FALSE(doc.parseError().reason.isEmpty());
}

TEST(HttpLoad, AbortCompletesAtOnceWithoutDocumentOrError)
{
    LoopbackServer server;
    server.route("/hang", hanging());
    XmlDocument doc;
    doc.setAsync(true);
    ASSERT_TRUE(doc.load(server.urlText("/hang")));
    doc.abort();
    EXPECT_EQ(doc.readyState(), XmlDocument::Completed);
    EXPECT_EQ(doc.parseError().errorCode, 0);
    EXPECT_TRUE(doc.documentElement().isNull());
}

} // namespace
