// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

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
    // Validators make an http(s) request conditional; files ignore them.
    bool start(const QString& location, const HttpValidators& validators = {});
    // Ends a running fetch: it completes with errc::Cancelled and no bytes.
    void abort();

    bool isComplete() const { return complete_; }
    // The transfer's failure, if any; errorCode 0 after a successful fetch.
    const XmlParseError& error() const { return error_; }
    const QByteArray& bytes() const { return bytes_; }
    // The address the bytes came from (after redirects), as text.
    QString url() const { return url_; }
    // What the server said the bytes are (its Content-Type header); empty
    // for files, which say nothing about themselves.
    QString contentType() const { return contentType_; }
    // The server answered a conditional request with "304 Not Modified": no
    // bytes, no error, and the copy the validators belong to is current.
    bool notModified() const { return notModified_; }
    // The validators the server sent with its answer (none for files).
    const HttpValidators& answeredValidators() const { return answered_; }

    // The server an http(s) location is fetched from, as "host:port" (a
    // server on another port of the same machine counts as another server);
    // empty for files and refused locations, which need no network.
    static QString serverOf(const QString& location);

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
    QString contentType_;
    XmlParseError error_;
    HttpValidators answered_;
    bool notModified_ = false;
    bool complete_ = false;
};

} // namespace platform
