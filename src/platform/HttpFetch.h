// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkRequest;
class QNetworkReply;

namespace platform {

// Limits that keep a hostile or stuck server from holding a download forever
// or filling memory. Tests shrink them to run in seconds.
struct FetchLimits {
    qint64 maxBytes = 16 * 1024 * 1024;
    int inactivityMs = 60 * 1000;   // nothing received for this long ends the transfer
    int overallMs = 5 * 60 * 1000;  // a transfer that trickles on is aborted after this
    int maxRedirects = 10;

    // The limits every fetch starts from unless it is given its own.
    static FetchLimits defaults() { return {}; }
};

// What a server said to identify the version of a document it sent (its
// ETag and Last-Modified headers, as sent), to be handed back on the next
// request so that it can answer "304 Not Modified" instead of the document.
struct HttpValidators {
    QString etag;
    QString lastModified;

    bool isEmpty() const { return etag.isEmpty() && lastModified.isEmpty(); }
    bool operator==(const HttpValidators&) const = default;
};

// The network access manager of the calling thread, created on first use.
// The main thread's is destroyed while the application object still exists
// (at its destruction), another thread's when that thread ends.
QNetworkAccessManager& networkManager();

// The request HttpFetch sends for `url`: redirects left to it, HTTP/2
// allowed, and made conditional by `validators` (already made safe).
QNetworkRequest feedRequest(const QUrl& url, const HttpValidators& validators);

// One HTTP(S) GET with size, time and redirect limits. Emits finished() once,
// whether it succeeded, failed or was aborted. Only http and https are fetched.
class HttpFetch : public QObject {
    Q_OBJECT
public:
    explicit HttpFetch(FetchLimits limits = FetchLimits::defaults(), QObject* parent = nullptr);
    ~HttpFetch() override;

    // Starts the transfer. Returns false (and does nothing) for an address
    // that is not http or https. Validators from an earlier answer make the
    // request conditional (If-None-Match, If-Modified-Since).
    bool start(const QUrl& url, const HttpValidators& validators = {});
    // Ends a running transfer with errc::Cancelled.
    void abort();

    bool succeeded() const { return finished_ && errorCode_ == 0; }
    // A conditional request answered "304 Not Modified": succeeded, no body,
    // and the copy the validators came from is still current. A 304 to a
    // request without validators is no such answer.
    bool notModified() const { return succeeded() && notModified_; }
    // The validators of the final answer (empty when the server sent none).
    const HttpValidators& answeredValidators() const { return answered_; }
    // 0 on success, otherwise one of platform::errc.
    int errorCode() const { return errorCode_; }
    QString errorText() const { return errorText_; }
    const QByteArray& body() const { return body_; }
    QUrl url() const { return url_; }
    // The Content-Type header of the final answer, as sent (empty if none).
    QString contentType() const { return contentType_; }

signals:
    void finished();

private:
    void onMetaData();
    void onReadyRead();
    void sendRequest(const QUrl& url);
    void keepAnsweredValidators();
    bool followRedirect();
    void onReplyFinished();
    void fail(int code, const QString& text);
    void finish();

    FetchLimits limits_;
    QUrl url_;
    QPointer<QNetworkReply> reply_;
    QTimer inactivity_;
    QTimer overall_;
    QByteArray body_;
    QString contentType_;
    HttpValidators sent_;
    HttpValidators answered_;
    int redirects_ = 0;
    int errorCode_ = 0;
    QString errorText_;
    bool running_ = false;
    bool finished_ = false;
    bool notModified_ = false;
};

} // namespace platform
