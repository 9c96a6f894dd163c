// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/LoopbackServer.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using testsupport::LoopbackServer;
using testsupport::Response;

namespace {

// Upper bound on every wait. When it is reached, the wait returns without the signal and the
// checks fail, so the test does not block.
constexpr int giveUpMs = 5000;

// Everything read from a reply before it is deleted; finished is false only if the wait gave up.
struct Fetched {
    bool finished = false;
    int status = 0;
    QByteArray body;
    QUrl finalUrl;
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
};

class LoopbackServerTest : public ::testing::Test {
protected:
    // With no proxy, requests to the loopback address go straight to the test server instead of
    // through any system proxy.
    LoopbackServerTest() { manager.setProxy(QNetworkProxy::NoProxy); }

    // Waits in the event loop, as the code under test will, so the server answers.
    Fetched fetch(const QString& path)
    {
        QNetworkRequest request(server->url(path));
        // With this policy Qt follows redirects itself, except ones from https to http;
        // RedirectToPathIsFollowed relies on that.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                             QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply* reply = manager.get(request);
        Fetched result;
        // All attributes and the body are read after the wait and before the reply is deleted,
        // since nothing can be read from it afterwards.
        result.finished = waitFor(reply, &QNetworkReply::finished);
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.body = reply->readAll();
        result.finalUrl = reply->url();
        result.error = reply->error();
        delete reply;
        return result;
    }

    template <typename Signal>
    static bool waitFor(QNetworkReply* reply, Signal signal)
    {
        QEventLoop loop;
        bool happened = false;
        // Using the loop as the context object drops the connection when the loop is destroyed at
        // return, so a late signal cannot touch these locals.
        QObject::connect(reply, signal, &loop, [&] { happened = true; loop.quit(); });
        QTimer::singleShot(giveUpMs, &loop, &QEventLoop::quit);
        loop.exec();
        return happened;
    }

    QNetworkAccessManager manager;
    // Held by pointer so a test can destroy the server while a request is still pending.
    std::unique_ptr<LoopbackServer> server = std::make_unique<LoopbackServer>();
};

TEST_F(LoopbackServerTest, AnswersRoutesAndUnknownPaths)
{
    server->serve("/feed.xml", "<rss/>");

    // The query is ignored when matching routes, and the request is recorded under its path alone.
    const Fetched found = fetch("/feed.xml?x=1");
    EXPECT_TRUE(found.finished);
    EXPECT_EQ(found.status, 200);
    EXPECT_EQ(found.body, "<rss/>");

    const Fetched missing = fetch("/nothing");
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.error, QNetworkReply::ContentNotFoundError);
    // An unknown path still gets a body along with its 404.
    EXPECT_FALSE(missing.body.isEmpty());

    EXPECT_EQ(server->requestCount(), 2);
    EXPECT_EQ(server->requestCount("/feed.xml"), 1);
    EXPECT_EQ(server->requestedPaths(), QStringList({"/feed.xml", "/nothing"}));
}

TEST_F(LoopbackServerTest, GzipBodyArrivesDecoded)
{
    Response response;
    response.body = QByteArray(10000, 'a') + "end";
    response.gzip = true;
    server->route("/packed", response);

    const Fetched fetched = fetch("/packed");
    EXPECT_EQ(fetched.status, 200);
    EXPECT_EQ(fetched.body, response.body);
}

TEST_F(LoopbackServerTest, RedirectToPathIsFollowed)
{
    server->redirect("/old", "/new", 301);
    server->serve("/new", "moved here");

    const Fetched fetched = fetch("/old");
    EXPECT_EQ(fetched.status, 200);
    EXPECT_EQ(fetched.body, "moved here");
    EXPECT_EQ(fetched.finalUrl, server->url("/new"));
    // Both the redirecting request and its target are recorded, in order.
    EXPECT_EQ(server->requestedPaths(), QStringList({"/old", "/new"}));
}

TEST_F(LoopbackServerTest, BodyWithoutLengthEndsAtClose)
{
    Response response;
    response.body = "until close";
    response.sendContentLength = false;
    server->route("/open-ended", response);

    // Without Content-Length, the body ends only when the server closes the connection.
    EXPECT_EQ(fetch("/open-ended").body, "until close");
}

TEST_F(LoopbackServerTest, DelayedAnswerWaits)
{
    Response response;
    response.body = "late";
    response.delayMs = 200;
    server->route("/slow", response);

    QElapsedTimer clock;
    clock.start();
    const Fetched fetched = fetch("/slow");
    // The check uses 190 ms rather than the full 200 to allow for timer coarseness.
    EXPECT_GE(clock.elapsed(), 190);
    EXPECT_EQ(fetched.body, "late");
}

TEST_F(LoopbackServerTest, DestroyedWithPendingAnswerClosesTheConnection)
{
    Response response;
    response.delayMs = 100;
    server->route("/slow", response);

    QNetworkReply* reply = manager.get(QNetworkRequest(server->url("/slow")));
    QEventLoop loop;
    QTimer poll;
    // A 1 ms poll quits as soon as the server has counted the request, so the server is destroyed
    // while its delayed answer is still pending.
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (server->requestCount() > 0)
            loop.quit();
    });
    poll.start(1);
    QTimer::singleShot(giveUpMs, &loop, &QEventLoop::quit);
    loop.exec();
    poll.stop();
    // ASSERT stops the test here if the request never arrived, so the reset below is never
    // reached.
    ASSERT_EQ(server->requestCount(), 1);

    server.reset();  // the delay timer is still pending
    EXPECT_TRUE(waitFor(reply, &QNetworkReply::finished));
    // Destroying the server must end the reply with an error rather than leave it waiting.
    EXPECT_NE(reply->error(), QNetworkReply::NoError);
    delete reply;
}

TEST_F(LoopbackServerTest, EndlessBodyKeepsComing)
{
    Response response;
    response.endless = true;
    server->route("/forever", response);

    QNetworkReply* reply = manager.get(QNetworkRequest(server->url("/forever")));
    qint64 received = 0;
    QEventLoop loop;
    // Reads until over 1 MiB has arrived; the finished connection and the timeout also end the
    // loop.
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        received += reply->readAll().size();
        if (received > 1024 * 1024)
            loop.quit();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(giveUpMs, &loop, &QEventLoop::quit);
    loop.exec();

    EXPECT_GT(received, 1024 * 1024);
    // A reply still open after more than 1 MiB shows the body has no end. abort is called before
    // delete.
    EXPECT_FALSE(reply->isFinished());
    reply->abort();
    delete reply;
}

} // namespace
