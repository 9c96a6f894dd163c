// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/HttpFetch.h"

#include "platform/ErrorCodes.h"
#include "platform/WebAddress.h"

#include <algorithm>

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QThreadStorage>

namespace platform {
namespace {

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// Validators are echoed into request headers, and those from a day file are
// as untrusted as the feeds: only short runs of visible ASCII pass.
constexpr qsizetype maxValidatorLength = 1024;

QString safeValidator(const QString& value)
{
    if (value.size() > maxValidatorLength)
        return {};
    const bool visible = std::all_of(value.begin(), value.end(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7f;
    });
    return visible ? value : QString();
}

HttpValidators safeValidators(const HttpValidators& validators)
{
    return {safeValidator(validators.etag), safeValidator(validators.lastModified)};
}

QString sizeText(qint64 bytes)
{
    return QStringLiteral("%1 bytes").arg(bytes);
}

QThreadStorage<QNetworkAccessManager*>& managers()
{
    static QThreadStorage<QNetworkAccessManager*> perThread;
    return perThread;
}

// Qt's transfer thread delivers no more events once the application object
// is gone, so a manager torn down with it (as thread storage would do for the
// main thread) leaves the cleanup of a transfer aborted shortly before exit
// undone, and its objects are never freed. The main thread's manager goes
// while the application still exists; other threads' go when they end.
void destroyMainThreadManager()
{
    managers().setLocalData(nullptr);  // deletes the manager
}

bool onApplicationThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && app->thread() == QThread::currentThread();
}

} // namespace

QNetworkAccessManager& networkManager()
{
    if (!managers().hasLocalData()) {
        managers().setLocalData(new QNetworkAccessManager);
        if (onApplicationThread())
            qAddPostRoutine(destroyMainThreadManager);
    }
    return *managers().localData();
}

HttpFetch::HttpFetch(FetchLimits limits, QObject* parent)
    : QObject(parent), limits_(limits)
{
    inactivity_.setSingleShot(true);
    overall_.setSingleShot(true);
    connect(&inactivity_, &QTimer::timeout, this, [this] {
        fail(errc::InactivityTimeout,
             QStringLiteral("Timed out: nothing received for %1 seconds").arg(limits_.inactivityMs / 1000.0));
    });
    connect(&overall_, &QTimer::timeout, this, [this] {
        fail(errc::OverallTimeout,
             QStringLiteral("Timed out: the transfer took longer than %1 seconds").arg(limits_.overallMs / 1000.0));
    });
}

HttpFetch::~HttpFetch()
{
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}

bool HttpFetch::start(const QUrl& url, const HttpValidators& validators)
{
    if (running_ || !isWebAddress(url))
        return false;
    url_ = url;
    sent_ = safeValidators(validators);
    answered_ = {};
    notModified_ = false;
    body_.clear();
    contentType_.clear();
    errorCode_ = 0;
    errorText_.clear();
    redirects_ = 0;
    finished_ = false;
    running_ = true;
    overall_.start(limits_.overallMs);
    sendRequest(url);
    return true;
}

QNetworkRequest feedRequest(const QUrl& url, const HttpValidators& validators)
{
    QNetworkRequest request(url);
    // Redirects are followed by HttpFetch, one by one: a bounded number,
    // only to http(s). Qt's own redirect handling is switched off.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    // Many feeds live on the same few hosts: where a server offers HTTP/2
    // they share one connection. Qt allows it by default; said here so that
    // no later change of defaults takes it away unnoticed.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, true);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Headliner/1.0"));
    if (!validators.etag.isEmpty())
        request.setRawHeader("If-None-Match", validators.etag.toLatin1());
    if (!validators.lastModified.isEmpty())
        request.setRawHeader("If-Modified-Since", validators.lastModified.toLatin1());
    return request;
}

void HttpFetch::sendRequest(const QUrl& url)
{
    reply_ = networkManager().get(feedRequest(url, sent_));
    reply_->setReadBufferSize(0);

    connect(reply_, &QNetworkReply::metaDataChanged, this, &HttpFetch::onMetaData);
    connect(reply_, &QNetworkReply::readyRead, this, &HttpFetch::onReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &HttpFetch::onReplyFinished);
    connect(reply_, &QNetworkReply::downloadProgress, this, [this] { inactivity_.start(); });
    inactivity_.start(limits_.inactivityMs);
}

void HttpFetch::abort()
{
    if (running_)
        fail(errc::Cancelled, QStringLiteral("The transfer was cancelled"));
}

void HttpFetch::onMetaData()
{
    inactivity_.start();
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    // For a compressed body this is the compressed size, which the decoded
    // body only exceeds; either way the decoded bytes are counted as well.
    if (length.isValid() && length.toLongLong() > limits_.maxBytes) {
        fail(errc::TooLarge, QStringLiteral("The response is too large (%1; at most %2)")
                                 .arg(sizeText(length.toLongLong()), sizeText(limits_.maxBytes)));
    }
}

void HttpFetch::onReadyRead()
{
    inactivity_.start();
    const QByteArray chunk = reply_->readAll();
    if (body_.size() + chunk.size() > limits_.maxBytes) {
        fail(errc::TooLarge, QStringLiteral("The response is too large (more than %1)")
                                 .arg(sizeText(limits_.maxBytes)));
        return;
    }
    body_.append(chunk);
}

bool HttpFetch::followRedirect()
{
    const QUrl target = reply_->url().resolved(QUrl::fromEncoded(reply_->rawHeader("Location")));
    if (++redirects_ > limits_.maxRedirects) {
        fail(errc::TooManyRedirects,
             QStringLiteral("Too many redirects (more than %1)").arg(limits_.maxRedirects));
        return false;
    }
    if (!isWebAddress(target)) {
        fail(errc::RedirectRefused,
             QStringLiteral("Refused a redirect to %1").arg(target.toDisplayString()));
        return false;
    }
    reply_->disconnect(this);
    reply_->deleteLater();
    body_.clear();
    url_ = target;
    sendRequest(target);
    return true;
}

void HttpFetch::onReplyFinished()
{
    if (!running_)
        return;
    const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (isRedirect(status) && reply_->hasRawHeader("Location")) {
        followRedirect();
        return;
    }
    if (status >= 400) {
        const QString phrase = reply_->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        fail(errc::HttpStatus, QStringLiteral("HTTP status %1 %2").arg(status).arg(phrase).trimmed());
        return;
    }
    if (reply_->error() != QNetworkReply::NoError) {
        fail(errc::NetworkError, reply_->errorString());
        return;
    }
    notModified_ = status == 304 && !sent_.isEmpty();
    keepAnsweredValidators();
    contentType_ = QString::fromLatin1(reply_->rawHeader("Content-Type"));
    onReadyRead();
    if (running_)
        finish();
}

void HttpFetch::keepAnsweredValidators()
{
    answered_ = safeValidators({QString::fromLatin1(reply_->rawHeader("ETag")),
                                QString::fromLatin1(reply_->rawHeader("Last-Modified"))});
}

void HttpFetch::fail(int code, const QString& text)
{
    if (!running_)
        return;
    errorCode_ = code;
    errorText_ = text;
    body_.clear();
    answered_ = {};
    notModified_ = false;
    finish();
}

void HttpFetch::finish()
{
    running_ = false;
    finished_ = true;
    inactivity_.stop();
    overall_.stop();
    if (reply_) {
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
        reply_ = nullptr;
    }
    emit finished();
}

} // namespace platform
