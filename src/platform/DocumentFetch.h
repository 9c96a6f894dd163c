#pragma once

#include "platform/HttpFetch.h"
#include "platform/XmlParseError.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

namespace platform {

// Fetches the bytes of a document from where a feed location points: an
// http or https address through HttpFetch, or a file: address or local path
// read at once. Both are held to the same size cap, because what they bring
// is untrusted. Parsing is the document's business (XmlDocument::loadXml).
class DocumentFetch : public QObject {
    Q_OBJECT
public:
    explicit DocumentFetch(FetchLimits limits = FetchLimits::defaults(), QObject* parent = nullptr);
    ~DocumentFetch() override;

    // Starts fetching. False at once, with no error recorded, for an empty
    // location or an unsupported scheme ("refused outright"); otherwise true,
    // and the outcome is there once isComplete() (at once for a file).
    bool start(const QString& location);
    // Ends a running fetch: it completes with errc::Cancelled and no bytes.
    void abort();

    bool isComplete() const { return complete_; }
    // The transfer's failure, if any; errorCode 0 after a successful fetch.
    const XmlParseError& error() const { return error_; }
    const QByteArray& bytes() const { return bytes_; }
    // The address the bytes came from (after redirects), as text.
    QString url() const { return url_; }

signals:
    // Emitted once when a network fetch completes (not for files, which
    // complete inside start()).
    void finished();

private:
    void readFile(const QString& path);
    void onHttpFinished();
    void completeWithError(int code, const QString& reason);

    FetchLimits limits_;
    std::unique_ptr<HttpFetch> http_;
    QByteArray bytes_;
    QString url_;
    XmlParseError error_;
    bool complete_ = false;
};

} // namespace platform
