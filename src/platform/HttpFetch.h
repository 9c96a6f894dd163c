#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkAccessManager;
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

// The network access manager of the calling thread, created on first use.
QNetworkAccessManager& networkManager();

// One HTTP(S) GET with size, time and redirect limits. Emits finished() once,
// whether it succeeded, failed or was aborted. Only http and https are fetched.
class HttpFetch : public QObject {
    Q_OBJECT
public:
    explicit HttpFetch(FetchLimits limits = FetchLimits::defaults(), QObject* parent = nullptr);
    ~HttpFetch() override;

    // Starts the transfer. Returns false (and does nothing) for an address
    // that is not http or https.
    bool start(const QUrl& url);
    // Ends a running transfer with errc::Cancelled.
    void abort();

    bool succeeded() const { return finished_ && errorCode_ == 0; }
    // 0 on success, otherwise one of platform::errc.
    int errorCode() const { return errorCode_; }
    QString errorText() const { return errorText_; }
    const QByteArray& body() const { return body_; }
    QUrl url() const { return url_; }

signals:
    void finished();

private:
    void onMetaData();
    void onReadyRead();
    void sendRequest(const QUrl& url);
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
    int redirects_ = 0;
    int errorCode_ = 0;
    QString errorText_;
    bool running_ = false;
    bool finished_ = false;
};

} // namespace platform
