// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/LoopbackServer.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>
#include <memory>

#include <zlib.h>

namespace testsupport {

namespace {

// An endless body goes out in chunks of 64 KiB, one every 10 ms.
constexpr int endlessChunkBytes = 64 * 1024;
constexpr int endlessIntervalMs = 10;
// A slow reader must not make the server buffer without bound.
constexpr qint64 endlessMaxQueuedBytes = 4 * endlessChunkBytes;

// Any status not listed here gets the phrase "Status"; the number still goes out as given.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 303: return "See Other";
    case 304: return "Not Modified";
    case 307: return "Temporary Redirect";
    case 308: return "Permanent Redirect";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    case 502: return "Bad Gateway";
    case 503: return "Service Unavailable";
    default: return "Status";
    }
}

QByteArray gzipCompressed(const QByteArray& data)
{
    // The zero-initialised stream leaves zalloc and zfree null, so zlib uses its own allocator.
    z_stream stream{};
    // windowBits 31 = 15 plus 16: a gzip header and trailer instead of zlib's.
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        qFatal("LoopbackServer: deflateInit2 failed");
    // deflateBound is the largest size one-shot compression can produce, so a single deflate with
    // Z_FINISH must end the stream; any other result stops the run.
    QByteArray out(int(deflateBound(&stream, uLong(data.size()))), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        qFatal("LoopbackServer: deflate did not finish");
    // Cut to the bytes deflate actually wrote.
    out.truncate(int(stream.total_out));
    return out;
}

// The path of a request target, without query or fragment.
QString pathOf(const QByteArray& target)
{
    QByteArray path = target;
    const qsizetype cut = path.indexOf('?');
    if (cut >= 0)
        path.truncate(cut);
    if (path.startsWith("http://")) {  // absolute form, as sent to a proxy
        const qsizetype slash = path.indexOf('/', 7);
        path = slash >= 0 ? path.mid(slash) : QByteArray("/");
    }
    return QString::fromLatin1(path);
}

Request parseRequest(const QByteArray& head)
{
    // The caller has already removed every '\r', so lines are split on '\n' alone.
    const QList<QByteArray> lines = head.split('\n');
    Request request;
    // The target is the second word of the request line; the caller has already checked that there
    // are at least two.
    request.path = pathOf(lines.first().split(' ').value(1));
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        // Lines with no colon, or with a colon first, are skipped. Header names are lower-cased
        // and values trimmed.
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(), lines[i].mid(colon + 1).trimmed());
    }
    return request;
}

// A conditional request whose validators match: the copy the client holds is current.
bool clientCopyIsCurrent(const Response& response, const Request& request)
{
    if (response.ignoreConditions)
        return false;
    const QByteArray ifNoneMatch = request.header("If-None-Match");
    const QByteArray ifModifiedSince = request.header("If-Modified-Since");
    // The validators are compared as exact bytes, and either one matching is enough.
    return (!response.etag.isEmpty() && ifNoneMatch == response.etag)
        || (!response.lastModified.isEmpty() && ifModifiedSince == response.lastModified);
}

Response notModified(const Response& response)
{
    // The headers, the validators, the delay and the hang flag are kept. Only the body and the
    // compressed and streaming modes are dropped, so the 304 goes out in one write.
    Response answer = response;
    answer.status = 304;
    answer.body.clear();
    answer.gzip = false;
    answer.trickleBytes = 0;
    answer.endless = false;
    return answer;
}

QByteArray headerBlock(const Response& response, qint64 bodySize)
{
    // The status line comes first, then the route's own headers in order, then ETag,
    // Last-Modified, the encoding and the length.
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
                      + reasonPhrase(response.status) + "\r\n";
    for (const auto& [name, value] : response.headers)
        head += name + ": " + value + "\r\n";
    if (!response.etag.isEmpty())
        head += "ETag: " + response.etag + "\r\n";
    if (!response.lastModified.isEmpty())
        head += "Last-Modified: " + response.lastModified + "\r\n";
    if (response.gzip)
        head += "Content-Encoding: gzip\r\n";
    // The length is that of the body as sent, after any gzip; an endless body never gets one.
    if (response.sendContentLength && !response.endless)
        head += "Content-Length: " + QByteArray::number(bodySize) + "\r\n";
    // Every response closes its connection, so each connection serves one request.
    head += "Connection: close\r\n\r\n";
    return head;
}

QByteArray endlessChunk(const QByteArray& pattern)
{
    // An empty pattern is repeated as "x".
    const QByteArray unit = pattern.isEmpty() ? QByteArray("x") : pattern;
    QByteArray chunk;
    chunk.reserve(endlessChunkBytes + unit.size());
    // The chunk is built from whole units, so it can run up to one unit past 64 KiB: a 3-byte
    // pattern gives 21846 units, 65538 bytes.
    while (chunk.size() < endlessChunkBytes)
        chunk += unit;
    return chunk;
}

// Timers are children of the socket, so they die with it and never fire on
// a deleted socket.
void startEndless(QTcpSocket* socket, const QByteArray& pattern)
{
    auto* timer = new QTimer(socket);
    const QByteArray chunk = endlessChunk(pattern);
    // The raw pattern is sent, never the compressed body, and the stream stops only when the
    // client or the destructor closes the socket.
    QObject::connect(timer, &QTimer::timeout, socket, [socket, chunk] {
        if (socket->state() != QAbstractSocket::ConnectedState)
            return;
        // Writes again only while less than four chunks, 256 KiB, are queued.
        if (socket->bytesToWrite() < endlessMaxQueuedBytes)
            socket->write(chunk);
    });
    timer->start(endlessIntervalMs);
}

void startTrickle(QTcpSocket* socket, const QByteArray& body, int pieceBytes, int intervalMs)
{
    auto* timer = new QTimer(socket);
    // Shared, so the count persists from one timer tick to the next in the copied lambda.
    auto sent = std::make_shared<qsizetype>(0);
    QObject::connect(timer, &QTimer::timeout, socket, [socket, timer, body, pieceBytes, sent] {
        socket->write(body.mid(*sent, pieceBytes));
        *sent += pieceBytes;
        // A 10-byte body in 4-byte pieces goes out as 4, 4 and 2 bytes; after the third piece the
        // count is 12, so the timer stops and the socket closes. An empty body closes on the first
        // tick.
        if (*sent >= body.size()) {
            timer->stop();
            socket->disconnectFromHost();
        }
    });
    timer->start(intervalMs);
}

} // namespace

LoopbackServer::LoopbackServer(QObject* parent)
    : QObject(parent), server_(new QTcpServer(this))
{
    // Port 0 lets the system pick a free port, which port() and url() then report; failing to
    // listen stops the run.
    if (!server_->listen(QHostAddress::LocalHost, 0))
        qFatal("LoopbackServer: cannot listen on 127.0.0.1: %s",
               qPrintable(server_->errorString()));
    connect(server_, &QTcpServer::newConnection, this, &LoopbackServer::onNewConnection);
}

LoopbackServer::~LoopbackServer()
{
    // Sockets are children of server_. Cut their signals first so that
    // closing them cannot call back into this half-destroyed object.
    server_->close();
    for (QTcpSocket* socket : server_->findChildren<QTcpSocket*>()) {
        socket->disconnect();
        socket->abort();
    }
    // Deleting the server also deletes the sockets that are its children.
    delete server_;
    server_ = nullptr;
}

quint16 LoopbackServer::port() const
{
    return server_->serverPort();
}

QUrl LoopbackServer::url(const QString& path) const
{
    // The path is appended verbatim, so it should begin with '/'.
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void LoopbackServer::route(const QString& path, const Response& response)
{
    // A later route for the same path replaces the earlier one, which is how tests change a feed
    // between downloads.
    routes_.insert(path, response);
}

void LoopbackServer::serve(const QString& path, const QByteArray& body,
                           const QByteArray& contentType)
{
    Response response;
    response.body = body;
    response.headers.emplaceBack("Content-Type", contentType);
    route(path, response);
}

void LoopbackServer::redirect(const QString& path, const QString& target, int status)
{
    // A target that starts with '/' becomes a full address on this server; any other target is
    // sent unchanged.
    const QString location = target.startsWith(u'/') ? urlText(target) : target;
    Response response;
    response.status = status;
    response.headers.emplaceBack("Location", location.toUtf8());
    route(path, response);
}

int LoopbackServer::requestCount(const QString& path) const
{
    // An empty path counts every request; otherwise only the requests for that exact path.
    return path.isEmpty() ? int(requested_.size()) : int(requested_.count(path));
}

void LoopbackServer::onNewConnection()
{
    // Every accepted socket starts with an empty buffer for its request head.
    while (QTcpSocket* socket = server_->nextPendingConnection()) {
        unreadRequests_.insert(socket, {});
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] { open_.remove(socket); });
        // A disconnected socket deletes itself later; its destroyed handler then removes it from
        // both sets, so no entry outlives its socket.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QObject::destroyed, this, [this, socket] {
            unreadRequests_.remove(socket);
            open_.remove(socket);
        });
    }
}

void LoopbackServer::onReadyRead(QTcpSocket* socket)
{
    auto pending = unreadRequests_.find(socket);
    // Having no buffer marks a socket whose request has already been answered.
    if (pending == unreadRequests_.end()) {  // already answered; ignore any body
        socket->readAll();
        return;
    }
    pending->append(socket->readAll());
    const qsizetype headerEnd = pending->indexOf("\r\n\r\n");
    // The head is not complete until the blank line arrives, so the bytes wait for the next read.
    if (headerEnd < 0)
        return;
    const QByteArray head = pending->left(headerEnd).replace("\r", "");
    unreadRequests_.erase(pending);

    // A request line of fewer than two words gets a 400 and is not recorded.
    if (head.left(head.indexOf('\n')).split(' ').size() < 2) {
        socket->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
        return;
    }
    const Request request = parseRequest(head);
    requested_.append(request.path);
    requests_.append(request);
    open_.insert(socket);
    // peakOpen_ is the largest number of answered sockets open at the same time; open_ loses a
    // socket when it disconnects.
    peakOpen_ = std::max(peakOpen_, int(open_.size()));
    answer(socket, request);
}

void LoopbackServer::answer(QTcpSocket* socket, const Request& request)
{
    const QString& path = request.path;
    Response response;
    if (auto found = routes_.constFind(path); found != routes_.constEnd()) {
        // A conditional request that matches the route's validators gets a 304 copy of the route.
        response = clientCopyIsCurrent(*found, request) ? notModified(*found) : *found;
    } else {
        response.status = 404;
        // An unknown path gets a 404 whose body names that path.
        response.body = "Not found: " + path.toUtf8();
        response.headers.emplaceBack("Content-Type", "text/plain");
    }
    if (response.hang)
        return;  // the socket stays open until the client or the destructor closes it

    // Compressed before any delay, so the length sent with the headers matches the bytes that
    // follow.
    const QByteArray body = response.gzip ? gzipCompressed(response.body) : response.body;
    if (response.delayMs > 0) {
        // The socket as context: the answer is dropped if it goes away first.
        QTimer::singleShot(response.delayMs, socket,
                           [this, socket, response, body] { sendBody(socket, response, body); });
        return;
    }
    sendBody(socket, response, body);
}

void LoopbackServer::sendBody(QTcpSocket* socket, const Response& response, const QByteArray& body)
{
    // The headers go first, sized to the body as sent.
    socket->write(headerBlock(response, body.size()));
    // The endless and trickle modes leave the socket open for their timers to feed and, for
    // trickle, to close.
    if (response.endless) {
        startEndless(socket, response.body);
        return;
    }
    if (response.trickleBytes > 0) {
        startTrickle(socket, body, response.trickleBytes, response.trickleIntervalMs);
        return;
    }
    socket->write(body);
    socket->disconnectFromHost();  // sends what is queued, then closes
}

} // namespace testsupport
