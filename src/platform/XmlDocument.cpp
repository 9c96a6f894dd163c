#include "platform/XmlDocument.h"

#include "platform/ErrorCodes.h"
#include "platform/LibxmlSetup.h"
#include "platform/SafeXmlParser.h"
#include "platform/XsltTransform.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QUrl>

#include <libxml/tree.h>
#include <libxml/xmlsave.h>

namespace platform {

QList<XmlNode> selectFrom(xmlNodePtr start, QStringView path);  // XmlNode.cpp

namespace {

struct QualifiedName {
    QByteArray prefix;  // empty when there is none
    QByteArray local;
};

QualifiedName split(const QString& qualifiedName)
{
    const QByteArray bytes = qualifiedName.toUtf8();
    const qsizetype colon = bytes.indexOf(':');
    if (colon <= 0)
        return {{}, bytes};
    return {bytes.left(colon), bytes.mid(colon + 1)};
}

const xmlChar* xml(const QByteArray& bytes)
{
    return reinterpret_cast<const xmlChar*>(bytes.constData());
}

// Declares the namespace of a new node on the node itself; it moves into
// place (or disappears as redundant) when the node is inserted.
void giveNamespace(xmlNodePtr element, const QualifiedName& name, const QString& namespaceUri)
{
    if (namespaceUri.isEmpty())
        return;
    const QByteArray uri = namespaceUri.toUtf8();
    xmlNsPtr ns = xmlNewNs(element, xml(uri), name.prefix.isEmpty() ? nullptr : xml(name.prefix));
    xmlSetNs(element, ns);
}

enum class LocationKind { Refused, Http, File };

struct Location {
    LocationKind kind = LocationKind::Refused;
    QUrl url;
    QString path;
};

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

XmlDocument::XmlDocument()
{
    ensureLibxmlSetUp();
}

XmlDocument::~XmlDocument()
{
    fetch_.reset();
    reset(nullptr);
}

void XmlDocument::reset(_xmlDoc* doc)
{
    for (xmlNodePtr node : created_) {
        if (!node->parent)
            xmlFreeNode(node);
    }
    created_.clear();
    if (doc_)
        xmlFreeDoc(doc_);
    doc_ = doc;
    if (doc_)
        doc_->_private = this;
}

void XmlDocument::ensureDocument()
{
    if (!doc_)
        reset(xmlNewDoc(xml("1.0")));
}

bool XmlDocument::load(const QString& location)
{
    const Location where = classify(location);
    if (where.kind == LocationKind::Refused)
        return false;

    fetch_.reset();
    reset(nullptr);
    error_ = {};
    state_ = Loading;

    if (where.kind == LocationKind::File) {
        loadFileWithLimit(where.path, where.url.toString());
        return true;
    }

    fetch_ = std::make_unique<HttpFetch>(limits_);
    QObject::connect(fetch_.get(), &HttpFetch::finished, [this] { onFetchFinished(); });
    fetch_->start(where.url);
    if (!async_)
        waitUntilCompleted();
    return true;
}

void XmlDocument::loadFileWithLimit(const QString& path, const QString& url)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        completeWithError(errc::FileError, url,
                          QStringLiteral("Cannot read the file %1: %2").arg(path, file.errorString()));
        return;
    }
    if (file.size() > limits_.maxBytes) {
        completeWithError(errc::TooLarge, url,
                          QStringLiteral("The file is too large (%1 bytes; at most %2)")
                              .arg(file.size())
                              .arg(limits_.maxBytes));
        return;
    }
    completeWith(file.read(limits_.maxBytes + 1), url);
}

bool XmlDocument::loadXml(const QByteArray& bytes, const QString& url)
{
    fetch_.reset();
    completeWith(bytes, url);
    return error_.errorCode == 0 && !documentElement().isNull();
}

bool XmlDocument::loadFile(const QString& path)
{
    fetch_.reset();
    loadFileWithLimit(path, path);
    return error_.errorCode == 0 && !documentElement().isNull();
}

void XmlDocument::abort()
{
    if (state_ != Loading)
        return;
    if (fetch_)
        fetch_->disconnect();
    fetch_.reset();
    reset(nullptr);
    error_ = {};
    state_ = Completed;
}

void XmlDocument::onFetchFinished()
{
    if (fetch_->succeeded())
        completeWith(fetch_->body(), fetch_->url().toString());
    else
        completeWithError(fetch_->errorCode(), fetch_->url().toString(), fetch_->errorText());
}

void XmlDocument::completeWith(const QByteArray& bytes, const QString& url)
{
    ParseOutcome outcome = parseUntrustedXml(bytes, url);
    reset(outcome.doc);
    error_ = outcome.error;
    state_ = Completed;
}

void XmlDocument::completeWithError(int code, const QString& url, const QString& reason)
{
    reset(nullptr);
    error_ = {code, url, reason, {}};
    state_ = Completed;
}

void XmlDocument::waitUntilCompleted()
{
    if (state_ == Completed || !fetch_)
        return;
    QEventLoop loop;
    QObject::connect(fetch_.get(), &HttpFetch::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    while (state_ != Completed)
        loop.exec();
}

XmlNode XmlDocument::documentElement() const
{
    return doc_ ? XmlNode(xmlDocGetRootElement(doc_)) : XmlNode();
}

void XmlDocument::setDocumentElement(XmlNode element)
{
    if (!element.isElement())
        return;
    ensureDocument();
    if (element.raw()->doc != doc_)
        return;
    xmlUnlinkNode(element.raw());
    xmlNodePtr old = xmlDocSetRootElement(doc_, element.raw());
    if (old && old != element.raw())
        xmlFreeNode(old);
}

XmlNode XmlDocument::selectSingleNode(QStringView path) const
{
    const QList<XmlNode> nodes = selectNodes(path);
    return nodes.isEmpty() ? XmlNode() : nodes.first();
}

QList<XmlNode> XmlDocument::selectNodes(QStringView path) const
{
    if (!doc_)
        return {};
    return selectFrom(reinterpret_cast<xmlNodePtr>(doc_), path);
}

XmlNode XmlDocument::createElement(const QString& qualifiedName, const QString& namespaceUri)
{
    ensureDocument();
    const QualifiedName name = split(qualifiedName);
    const bool prefixed = !name.prefix.isEmpty() && !namespaceUri.isEmpty();
    const QByteArray local = prefixed ? name.local : qualifiedName.toUtf8();
    xmlNodePtr element = xmlNewDocNode(doc_, nullptr, xml(local), nullptr);
    giveNamespace(element, prefixed ? name : QualifiedName{{}, local}, namespaceUri);
    created_.push_back(element);
    return XmlNode(element);
}

XmlNode XmlDocument::createAttribute(const QString& qualifiedName, const QString& namespaceUri)
{
    ensureDocument();
    // An attribute needs an element to hold its namespace until it is set on
    // its real element; that carrier is freed with the document.
    xmlNodePtr carrier = xmlNewDocNode(doc_, nullptr, xml("attribute-carrier"), nullptr);
    created_.push_back(carrier);
    const QualifiedName name = split(qualifiedName);
    const bool prefixed = !name.prefix.isEmpty() && !namespaceUri.isEmpty();
    xmlNsPtr ns = nullptr;
    if (prefixed)
        ns = xmlNewNs(carrier, xml(namespaceUri.toUtf8()), xml(name.prefix));
    const QByteArray local = prefixed ? name.local : qualifiedName.toUtf8();
    xmlAttrPtr attr = xmlNewNsProp(carrier, ns, xml(local), nullptr);
    return XmlNode(reinterpret_cast<xmlNodePtr>(attr));
}

bool XmlDocument::transformNodeToObject(const XmlDocument& styleSheet, XmlDocument& output) const
{
    output.fetch_.reset();
    TransformOutcome outcome = transformWithStyleSheet(doc_, styleSheet.doc_);
    output.reset(outcome.doc);
    output.state_ = Completed;
    output.error_ = {};
    if (!outcome.doc) {
        output.error_.errorCode = errc::TransformFailed;
        output.error_.reason = outcome.error;
        return false;
    }
    return true;
}

QByteArray XmlDocument::toBytes() const
{
    if (!doc_)
        return {};
    xmlChar* memory = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc_, &memory, &size, "UTF-8", 1);
    const QByteArray bytes(reinterpret_cast<const char*>(memory), size);
    xmlFree(memory);
    return bytes;
}

bool XmlDocument::save(const QString& path) const
{
    if (!doc_)
        return false;
    const QByteArray bytes = toBytes();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace platform
