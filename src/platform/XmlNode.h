// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringView>

struct _xmlNode;
struct _xmlDoc;

namespace platform {

class XmlDocument;

// A non-owning handle to an element or attribute of an XmlDocument. A null
// handle stands for "absent". Names are matched as written in the document,
// prefix included ("rdf:about", "channel"); namespace URIs are ignored.
class XmlNode {
public:
    XmlNode() = default;
    explicit XmlNode(_xmlNode* node) : node_(node) {}

    bool isNull() const { return node_ == nullptr; }
    explicit operator bool() const { return node_ != nullptr; }
    bool operator==(const XmlNode& other) const { return node_ == other.node_; }

    bool isElement() const;
    bool isAttribute() const;

    // Qualified name as written: "rdf:RDF", "channel", "rdf:about".
    QString nodeName() const;
    // The name without its prefix: "RDF", "channel", "about".
    QString localName() const;
    // Text of the whole subtree (attribute: its value).
    QString text() const;
    // Replaces the node's content with one text node (no markup is parsed);
    // characters XML 1.0 cannot hold are left out.
    void setText(const QString& text);

    // Selection relative to this node: "name" finds child elements,
    // "a/b" grandchildren through children named a, "@name" an attribute of
    // this node, "a/@name" an attribute of a child.
    XmlNode selectSingleNode(QStringView path) const;
    QList<XmlNode> selectNodes(QStringView path) const;
    // The element children, in order, whatever their names.
    QList<XmlNode> childElements() const;
    // The first child node of any kind (element, text...), or null.
    XmlNode firstChild() const;
    // The attribute written `qualifiedName`, or null.
    XmlNode attributeNode(QStringView qualifiedName) const;
    // The attribute `localName` in the namespace `namespaceUri`, whatever
    // prefix the document gave it, or null. For our own markup in files
    // other programs may rewrite.
    XmlNode attributeNodeNS(const QString& namespaceUri, const QString& localName) const;

    // The document this node belongs to.
    XmlDocument* ownerDocument() const;

    // Tree changes. `newChild` must be a node created by the same document
    // and not yet in the tree. A null reference child appends at the end.
    XmlNode appendChild(XmlNode newChild);
    XmlNode insertBefore(XmlNode newChild, XmlNode refChild);
    // Appends a new element holding `text` (setText's way), as
    // ownerDocument()->createElement, setText and appendChild would give it.
    // An element of the namespace this one is in, the common case of a file
    // written out, is made in place: a day file has 100,000 of them.
    XmlNode appendTextElement(const QString& qualifiedName, const QString& namespaceUri, const QString& text);
    // Sets an attribute made by XmlDocument::createAttribute on this element,
    // replacing an attribute of the same qualified name. Returns the attribute
    // as it now stands on the element.
    XmlNode setAttributeNode(XmlNode attribute);

    _xmlNode* raw() const { return node_; }

private:
    _xmlNode* node_ = nullptr;
};

} // namespace platform
