// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web/TemplateScheme.h"

#include <QBuffer>
#include <QFile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

namespace platform::web {
namespace {

constexpr char kTemplateHost[] = "templates";

// The only files the scheme serves, with their content types.
QByteArray contentTypeOf(const QString& path)
{
    if (path == QLatin1String("/default.htm"))
        return QByteArrayLiteral("text/html");
    if (path == QLatin1String("/default.css"))
        return QByteArrayLiteral("text/css");
    return {};
}

} // namespace

void registerTemplateScheme()
{
    if (QWebEngineUrlScheme::schemeByName(kTemplateScheme).name() == kTemplateScheme)
        return;
    QWebEngineUrlScheme scheme(kTemplateScheme);
    // A host gives the pages a real origin, so the policy's 'self' names the
    // template's own style sheet. Not marked secure: a secure page would have
    // the feeds' http pictures upgraded or blocked as mixed content. Not
    // local either: only local schemes may load file: addresses, and neither
    // the template nor what is placed in it may.
    scheme.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    scheme.setFlags({});
    QWebEngineUrlScheme::registerScheme(scheme);
}

QUrl templateUrl(const QString& fileName)
{
    QUrl url;
    url.setScheme(QString::fromLatin1(kTemplateScheme));
    url.setHost(QString::fromLatin1(kTemplateHost));
    url.setPath(QLatin1Char('/') + fileName);
    return url;
}

bool isTemplateUrl(const QUrl& url)
{
    return url.scheme() == QLatin1String(kTemplateScheme)
        && url.host() == QLatin1String(kTemplateHost)
        && url.path() == QLatin1String("/default.htm");
}

TemplateSchemeHandler::TemplateSchemeHandler(QString templatesFolder, QObject* parent)
    : QWebEngineUrlSchemeHandler(parent)
    , templatesFolder_(std::move(templatesFolder))
{
}

void TemplateSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job)
{
    const QUrl url = job->requestUrl();
    const QByteArray contentType = contentTypeOf(url.path());
    if (url.host() != QLatin1String(kTemplateHost) || contentType.isEmpty()
        || job->requestMethod() != "GET") {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    QFile file(templatesFolder_ + url.path());
    if (!file.open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    auto* body = new QBuffer(job);
    body->setData(file.readAll());
    job->reply(contentType, body);
}

} // namespace platform::web
