// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QUrl>

class QTcpServer;
class QTcpSocket;

namespace testsupport {

// How the loopback server answers one path.
struct Response {
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;  // extra response headers
    bool sendContentLength = true;  // false: no length, the body ends when the connection closes
    int delayMs = 0;                // wait this long before answering
    bool hang = false;              // accept the request and never answer
    bool gzip = false;              // send the body gzip-compressed (Content-Encoding: gzip)
    int trickleBytes = 0;           // > 0: send the body this many bytes at a time ...
    int trickleIntervalMs = 0;      // ... this far apart
    bool endless = false;           // keep sending body bytes until the client goes away
    // Validators: sent as ETag / Last-Modified, and a request whose
    // If-None-Match or If-Modified-Since matches them is answered
    // "304 Not Modified" without a body ...
    QByteArray etag;
    QByteArray lastModified;
    bool ignoreConditions = false;  // ... unless the server ignores those headers
};

// One request as the server received it.
struct Request {
    QString path;
    QHash<QByteArray, QByteArray> headers;  // names in lower case

    // The header's value, empty when it was not sent; `name` in any case.
    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
};

// A small HTTP/1.1 server on 127.0.0.1 that tests start in-process. It runs
// on the thread's event loop, so it answers while the code under test waits
// in that loop. Unknown paths answer 404.
class LoopbackServer : public QObject {
    Q_OBJECT
public:
    explicit LoopbackServer(QObject* parent = nullptr);
    ~LoopbackServer() override;

    quint16 port() const;
    // http://127.0.0.1:<port><path>; path starts with "/".
    QUrl url(const QString& path) const;
    QString urlText(const QString& path) const { return url(path).toString(); }

    void route(const QString& path, const Response& response);
    // Shorthand for a 200 answer with this body and content type.
    void serve(const QString& path, const QByteArray& body,
               const QByteArray& contentType = "text/xml");
    void redirect(const QString& path, const QString& target, int status = 302);

    // Requests seen so far, for any path when `path` is empty.
    int requestCount(const QString& path = {}) const;
    QStringList requestedPaths() const { return requested_; }
    QList<Request> requests() const { return requests_; }
    // The most requests that were open at once (received, the connection
    // not yet closed).
    int peakOpenRequests() const { return peakOpen_; }
    int openRequests() const { return int(open_.size()); }

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Request& request);
    void sendBody(QTcpSocket* socket, const Response& response, const QByteArray& body);

    QTcpServer* server_;
    QHash<QString, Response> routes_;
    QStringList requested_;
    QList<Request> requests_;
    QSet<QTcpSocket*> open_;
    int peakOpen_ = 0;
    QHash<QTcpSocket*, QByteArray> unreadRequests_;  // bytes received until the header ends
};

} // namespace testsupport
