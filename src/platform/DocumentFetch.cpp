// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/DocumentFetch.h"

#include "platform/ErrorCodes.h"

#include <QFile>
#include <QUrl>

namespace platform {
namespace {

// Refused comes first so that a default Location, returned as {}, means refused.
enum class LocationKind { Refused, Http, File };

struct Location {
    LocationKind kind = LocationKind::Refused;
    QUrl url;
    QString path;
};

// The scheme decides: an http or https address becomes Http, a file: address becomes File with its
// local path, and text with no scheme, such as /tmp/a.xml, is taken as a path as it stands; blank
// text or any other scheme is Refused.
Location classify(const QString& location)
{
    if (location.trimmed().isEmpty())
        return {};
    const QUrl url(location);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return {LocationKind::Http, url, {}};
    if (scheme == QLatin1String("file"))
        return {LocationKind::File, url, url.toLocalFile()};
    if (scheme.isEmpty())
        return {LocationKind::File, QUrl::fromLocalFile(location), location};
    return {};
}

} // namespace

DocumentFetch::DocumentFetch(FetchLimits limits, QObject* parent) : QObject(parent), limits_(limits) {}

DocumentFetch::~DocumentFetch() = default;

QString DocumentFetch::serverOf(const QString& location)
{
    const Location where = classify(location);
    if (where.kind != LocationKind::Http)
        return {};
    // An explicit port wins over the scheme's default, and the host is lower-cased. An https
    // address with no port gives host:443, while one naming port 8080 gives host:8080.
    const int defaultPort = where.url.scheme().toLower() == QLatin1String("https") ? 443 : 80;
    return where.url.host().toLower() + QLatin1Char(':') + QString::number(where.url.port(defaultPort));
}

bool DocumentFetch::start(const QString& location, const HttpValidators& validators)
{
    const Location where = classify(location);
    if (where.kind == LocationKind::Refused)
        return false;
    // Every per-fetch field is reset so a reused object never shows an earlier outcome; dropping
    // http_ also destroys any transfer still running, so its finished signal cannot arrive.
    http_.reset();
    bytes_.clear();
    contentType_.clear();
    error_ = {};
    answered_ = {};
    notModified_ = false;
    complete_ = false;
    url_ = where.url.toString();

    // A file completes inside start() and emits no finished(), so callers must check isComplete()
    // right after start().
    if (where.kind == LocationKind::File) {
        readFile(where.path);
        complete_ = true;
        return true;
    }
    http_ = std::make_unique<HttpFetch>(limits_);
    connect(http_.get(), &HttpFetch::finished, this, &DocumentFetch::onHttpFinished);
    http_->start(where.url, validators);
    return true;
}

void DocumentFetch::readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        completeWithError(errc::FileError,
                          QStringLiteral("Cannot read the file %1: %2").arg(path, file.errorString()));
        return;
    }
    // A file whose reported size is already over the cap is refused without reading any of its
    // bytes.
    if (file.size() > limits_.maxBytes) {
        completeWithError(errc::TooLarge, QStringLiteral("The file is too large (%1 bytes; at most %2)")
                                              .arg(file.size())
                                              .arg(limits_.maxBytes));
        return;
    }
    // Read what the size promises and one byte more, not a buffer the size
    // of the cap: a file that grew after its size was taken (or a device
    // that gives no size, /dev/zero) is then read on up to one byte over it.
    bytes_ = file.read(file.size() + 1);
    // More bytes than the size promised means the file grew or gives no size. Reading on to
    // maxBytes + 1 in total shows an overrun: with maxBytes 1000 and size 0, one byte then 1000
    // more makes 1001, which is TooLarge.
    if (bytes_.size() > file.size())
        bytes_ += file.read(limits_.maxBytes + 1 - bytes_.size());
    if (bytes_.size() > limits_.maxBytes)
        completeWithError(errc::TooLarge,
                          QStringLiteral("The file is too large (more than %1 bytes)").arg(limits_.maxBytes));
}

void DocumentFetch::abort()
{
    // Once complete, abort is a no-op, so a finished result is never overwritten with Cancelled.
    if (complete_)
        return;
    // Disconnecting before the reset keeps onHttpFinished from running for a transfer being torn
    // down; abort itself emits no finished().
    if (http_)
        http_->disconnect(this);
    http_.reset();
    completeWithError(errc::Cancelled, QStringLiteral("The transfer was cancelled"));
    complete_ = true;
}

void DocumentFetch::onHttpFinished()
{
    // Taken from the transfer so that a redirected fetch reports where the bytes really came from.
    url_ = http_->url().toString();
    if (http_->succeeded()) {
        notModified_ = http_->notModified();
        answered_ = http_->answeredValidators();
        contentType_ = http_->contentType();
        // A 304 answer keeps bytes empty and records no error, leaving the caller's copy current.
        if (!notModified_)
            bytes_ = http_->body();
    } else {
        completeWithError(http_->errorCode(), http_->errorText());
    }
    complete_ = true;
    emit finished();
}

void DocumentFetch::completeWithError(int code, const QString& reason)
{
    // An error always leaves no bytes. The record names url_ as it stands when the failure is
    // recorded.
    bytes_.clear();
    error_ = {code, url_, reason, {}};
}

} // namespace platform
