// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/XmlNode.h"
#include "platform/XmlParseError.h"

#include <QByteArray>
#include <QString>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace platform {

// An XML document that owns its libxml2 tree. Untrusted input is parsed
// without network access, external entities or DTD loading; entity
// declarations that could expand into huge text are refused, and so is a
// document whose entity references together expand beyond a fixed budget
// (SafeXmlParser.h); undeclared HTML named entities (&nbsp; &eacute; ...)
// resolve to their characters.
// Fetching is not its business: DocumentFetch brings the bytes of a feed,
// and the program's own files (style sheets, day files) are read whole.
//
// Not copyable or movable: nodes find their document through the tree.
class XmlDocument {
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    // Parses bytes already in memory as untrusted input, replacing what the
    // document held; `url` names them in the parse-error record. True when
    // a document element resulted.
    bool loadXml(const QByteArray& bytes, const QString& url = {});
    // Reads one of the program's own files whole, whatever its size, and
    // parses it like loadXml.
    bool loadFile(const QString& path);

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
    // Writes the document to `path` atomically, readable by the user only
    // (writePrivateFile); the old file stays whole if anything fails.
    // Creates no folders.
    bool save(const QString& path) const;

    _xmlDoc* raw() const { return doc_; }

private:
    void reset(_xmlDoc* doc);
    void ensureDocument();
    void completeWithError(int code, const QString& url, const QString& reason);

    _xmlDoc* doc_ = nullptr;
    std::vector<_xmlNode*> created_;  // nodes made by create*, freed if never attached
    XmlParseError error_;
};

} // namespace platform
