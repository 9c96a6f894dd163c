#pragma once

#include "platform/HttpFetch.h"
#include "platform/XmlNode.h"

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace platform {

// What went wrong with the last load, parse or transformation. A zero
// errorCode means no error. Codes are libxml2's for XML errors, or one of
// platform::errc for transfer, safety and transformation failures.
struct XmlParseError {
    int errorCode = 0;
    QString url;
    QString reason;
    QString srcText;
};

// An XML document that owns its libxml2 tree. Untrusted input is parsed
// without network access, external entities or DTD loading; entity
// declarations that could expand into huge text are refused; undeclared HTML
// named entities (&nbsp; &eacute; ...) resolve to their characters.
//
// Not copyable or movable: nodes find their document through the tree.
class XmlDocument {
public:
    enum ReadyState { Uninitialized = 0, Loading = 1, Completed = 4 };

    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // With async on (the default is off), load() of an http(s) address
    // returns at once and the document completes later through the event
    // loop; readyState() tells when. Local files always load at once.
    void setAsync(bool async) { async_ = async; }
    bool async() const { return async_; }
    void setFetchLimits(const FetchLimits& limits) { limits_ = limits; }

    // Loads an http or https address, a file: address or a local path.
    // Returns false at once, without touching the parse-error record, for an
    // empty location or an unsupported scheme ("refused outright"). Otherwise
    // returns true and the outcome is in parseError() once readyState() is
    // Completed. With async off it waits (in the event loop) until then.
    bool load(const QString& location);
    // Parses bytes already in memory; true when a document element resulted.
    bool loadXml(const QByteArray& bytes, const QString& url = {});
    // Reads one of our own files (QFile) and parses it from memory.
    bool loadFile(const QString& path);
    // Stops a running load. The document completes with what it holds at
    // that moment: no document element and no error.
    void abort();

    ReadyState readyState() const { return state_; }
    const XmlParseError& parseError() const { return error_; }

    // The root element, or null.
    XmlNode documentElement() const;
    // Sets the root element (a node made by createElement).
    void setDocumentElement(XmlNode element);
    // Selection from the document node: "rdf:RDF/channel" finds the channel
    // children of a root written rdf:RDF.
    XmlNode selectSingleNode(QStringView path) const;
    QList<XmlNode> selectNodes(QStringView path) const;

    // New nodes, not yet in the tree. An empty namespace URI means none. The
    // document frees any it still holds outside the tree when it is destroyed.
    XmlNode createElement(const QString& qualifiedName, const QString& namespaceUri = {});
    XmlNode createAttribute(const QString& qualifiedName, const QString& namespaceUri = {});

    // Transforms this document with `styleSheet` into `output` (replacing its
    // content). A style sheet that fails, or that tries to read or write
    // files, folders or the network, leaves `output` empty with the failure
    // in its parse-error record (errc::TransformFailed). Returns true when
    // the transformation ran to the end.
    bool transformNodeToObject(const XmlDocument& styleSheet, XmlDocument& output) const;

    // The document as UTF-8 text with an XML declaration.
    QByteArray toBytes() const;
    // Writes the document to `path` atomically; the old file stays whole if
    // anything fails. Creates no folders.
    bool save(const QString& path) const;

    _xmlDoc* raw() const { return doc_; }

private:
    void reset(_xmlDoc* doc);
    void ensureDocument();
    void loadFileWithLimit(const QString& path, const QString& url);
    void completeWith(const QByteArray& bytes, const QString& url);
    void completeWithError(int code, const QString& url, const QString& reason);
    void onFetchFinished();
    void waitUntilCompleted();

    _xmlDoc* doc_ = nullptr;
    std::vector<_xmlNode*> created_;  // nodes made by create*, freed if never attached
    std::unique_ptr<HttpFetch> fetch_;
    FetchLimits limits_ = FetchLimits::defaults();
    XmlParseError error_;
    ReadyState state_ = Uninitialized;
    bool async_ = false;
};

} // namespace platform
