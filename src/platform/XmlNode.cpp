// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/XmlNode.h"

#include "platform/XmlDocument.h"
#include "platform/XmlText.h"

#include <libxml/tree.h>

namespace platform {
namespace {

QString fromXml(const xmlChar* text)
{
    return text ? textFromUtf8(reinterpret_cast<const char*>(text)) : QString();
}

QByteArray toXml(QStringView text)
{
    return text.toUtf8();
}

// The name as written: "prefix:local" when the node has a prefix.
QByteArray writtenName(const xmlNode* node)
{
    QByteArray name(reinterpret_cast<const char*>(node->name));
    if (node->ns && node->ns->prefix)
        name = QByteArray(reinterpret_cast<const char*>(node->ns->prefix)) + ':' + name;
    return name;
}

// Compares the name as written without building it: selections run over
// every child of every item of a large feed.
bool isNamed(const xmlNode* node, QByteArrayView name)
{
    if (!node->name)
        return false;
    if (node->ns && node->ns->prefix) {
        const QByteArrayView prefix(reinterpret_cast<const char*>(node->ns->prefix));
        if (name.size() <= prefix.size() || !name.startsWith(prefix) || name.at(prefix.size()) != ':')
            return false;
        name = name.sliced(prefix.size() + 1);
    }
    return name == QByteArrayView(reinterpret_cast<const char*>(node->name));
}

// Steps one level down a selection path from every node in `from`.
QList<xmlNodePtr> step(const QList<xmlNodePtr>& from, QStringView part)
{
    QList<xmlNodePtr> found;
    if (part.startsWith(QLatin1Char('@'))) {
        const QByteArray name = toXml(part.mid(1));
        for (xmlNodePtr node : from) {
            if (node->type != XML_ELEMENT_NODE)
                continue;
            for (xmlAttrPtr attr = node->properties; attr; attr = attr->next) {
                if (isNamed(reinterpret_cast<xmlNodePtr>(attr), name))
                    found.append(reinterpret_cast<xmlNodePtr>(attr));
            }
        }
        return found;
    }
    const QByteArray name = toXml(part);
    for (xmlNodePtr node : from) {
        for (xmlNodePtr child = node->children; child; child = child->next) {
            if (child->type == XML_ELEMENT_NODE && isNamed(child, name))
                found.append(child);
        }
    }
    return found;
}

// Characters XML 1.0 cannot hold (control characters, U+FFFE...) are
// dropped: a document holding them could be written but never read back.
void replaceText(xmlNodePtr node, const QString& text)
{
    const QByteArray bytes = withXmlCharactersOnly(text).toUtf8();
    xmlNodeSetContent(node, nullptr);  // frees the children
    if (bytes.isEmpty())
        return;
    // A text node made from the raw string: '&' and '<' stay characters.
    xmlNodePtr textNode = xmlNewDocTextLen(node->doc, xmlChars(bytes), bytes.size());
    if (node->type == XML_ATTRIBUTE_NODE) {
        node->children = node->last = textNode;
        textNode->parent = node;
    } else {
        xmlAddChild(node, textNode);
    }
}

// The nodes a selection path reaches from `start` (see selectNodes).
QList<XmlNode> selectFrom(xmlNodePtr start, QStringView path)
{
    QList<xmlNodePtr> current{start};
    for (QStringView part : path.split(QLatin1Char('/'))) {
        if (part.isEmpty())
            return {};
        current = step(current, part);
        if (current.isEmpty())
            break;
    }
    QList<XmlNode> nodes;
    nodes.reserve(current.size());
    for (xmlNodePtr node : current)
        nodes.append(XmlNode(node));
    return nodes;
}

} // namespace

bool XmlNode::isElement() const
{
    return node_ && node_->type == XML_ELEMENT_NODE;
}

bool XmlNode::isAttribute() const
{
    return node_ && node_->type == XML_ATTRIBUTE_NODE;
}

QString XmlNode::nodeName() const
{
    if (!node_)
        return {};
    const QByteArray name = writtenName(node_);
    return textFromUtf8(std::string_view(name.constData(), static_cast<std::size_t>(name.size())));
}

QString XmlNode::localName() const
{
    return node_ ? fromXml(node_->name) : QString();
}

QList<XmlNode> XmlNode::childElements() const
{
    QList<XmlNode> elements;
    for (xmlNodePtr child = node_ ? node_->children : nullptr; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            elements.append(XmlNode(child));
    }
    return elements;
}

XmlNode XmlNode::firstChild() const
{
    return node_ ? XmlNode(node_->children) : XmlNode();
}

QString XmlNode::text() const
{
    if (!node_)
        return {};
    // Most fields are one piece of text: read it where it lies.
    const xmlNode* only = node_->type == XML_ELEMENT_NODE && node_->children == node_->last ? node_->children : nullptr;
    if (only && (only->type == XML_TEXT_NODE || only->type == XML_CDATA_SECTION_NODE))
        return fromXml(only->content);
    xmlChar* content = xmlNodeGetContent(node_);
    const QString text = fromXml(content);
    xmlFree(content);
    return text;
}

void XmlNode::setText(const QString& text)
{
    if (node_)
        replaceText(node_, text);
}

namespace {

// A path that names children directly: no steps, no attribute.
bool isPlainName(QStringView path)
{
    return !path.isEmpty() && !path.contains(QLatin1Char('/')) && !path.startsWith(QLatin1Char('@'));
}

// The element children of `parent` written `name`, in order; only the
// first when `firstOnly`. The common questions need no path walk.
QList<XmlNode> childrenNamed(xmlNodePtr parent, QStringView name, bool firstOnly)
{
    const QByteArray bytes = toXml(name);
    QList<XmlNode> found;
    for (xmlNodePtr child = parent->children; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && isNamed(child, bytes)) {
            found.append(XmlNode(child));
            if (firstOnly)
                break;
        }
    }
    return found;
}

} // namespace

XmlNode XmlNode::selectSingleNode(QStringView path) const
{
    const QList<XmlNode> nodes =
        node_ && isPlainName(path) ? childrenNamed(node_, path, true) : selectNodes(path);
    return nodes.isEmpty() ? XmlNode() : nodes.first();
}

QList<XmlNode> XmlNode::selectNodes(QStringView path) const
{
    if (!node_)
        return {};
    if (isPlainName(path))
        return childrenNamed(node_, path, false);
    return selectFrom(node_, path);
}

XmlNode XmlNode::attributeNode(QStringView qualifiedName) const
{
    if (!isElement())
        return {};
    const QByteArray name = toXml(qualifiedName);
    for (xmlAttrPtr attr = node_->properties; attr; attr = attr->next) {
        if (isNamed(reinterpret_cast<xmlNodePtr>(attr), name))
            return XmlNode(reinterpret_cast<xmlNodePtr>(attr));
    }
    return {};
}

XmlNode XmlNode::attributeNodeNS(const QString& namespaceUri, const QString& localName) const
{
    if (!isElement())
        return {};
    const QByteArray uri = toXml(namespaceUri);
    const QByteArray local = toXml(localName);
    xmlAttrPtr attr = xmlHasNsProp(node_, reinterpret_cast<const xmlChar*>(local.constData()),
                                   reinterpret_cast<const xmlChar*>(uri.constData()));
    // xmlHasNsProp also answers with attribute declarations from a DTD.
    if (!attr || attr->type != XML_ATTRIBUTE_NODE)
        return {};
    return XmlNode(reinterpret_cast<xmlNodePtr>(attr));
}

XmlDocument* XmlNode::ownerDocument() const
{
    if (!node_ || !node_->doc)
        return nullptr;
    return static_cast<XmlDocument*>(node_->doc->_private);
}

XmlNode XmlNode::appendChild(XmlNode newChild)
{
    return insertBefore(newChild, XmlNode());
}

XmlNode XmlNode::insertBefore(XmlNode newChild, XmlNode refChild)
{
    if (!node_ || !newChild.node_ || newChild.node_->doc != node_->doc)
        return {};
    if (refChild.node_ && refChild.node_->parent != node_)
        return {};
    xmlNodePtr child = newChild.node_;
    xmlUnlinkNode(child);
    if (refChild.node_)
        xmlAddPrevSibling(refChild.node_, child);
    else
        xmlAddChild(node_, child);
    // New nodes declare their own namespaces; drop the ones the new parent
    // already has in scope so the document stays tidy.
    if (child->type == XML_ELEMENT_NODE)
        xmlDOMWrapReconcileNamespaces(nullptr, child, 1 /* remove redundant declarations */);
    return XmlNode(child);
}

namespace {

// The in-scope default namespace of `parent` when it is `namespaceUri`: what
// a new unprefixed element of that namespace takes once its own declaration
// has been dropped as redundant.
xmlNsPtr inheritedDefaultNamespace(xmlNodePtr parent, const QByteArray& namespaceUri)
{
    xmlNsPtr ns = xmlSearchNs(parent->doc, parent, nullptr);
    return ns && ns->href && namespaceUri == reinterpret_cast<const char*>(ns->href) ? ns : nullptr;
}

} // namespace

XmlNode XmlNode::appendTextElement(const QString& qualifiedName, const QString& namespaceUri, const QString& text)
{
    if (!isElement())
        return {};
    const QualifiedName name = splitQualifiedName(qualifiedName);
    xmlNsPtr ns = name.prefix.isEmpty() && !namespaceUri.isEmpty()
        ? inheritedDefaultNamespace(node_, namespaceUri.toUtf8())
        : nullptr;
    if (!ns) {
        XmlNode element = ownerDocument()->createElement(qualifiedName, namespaceUri);
        if (!text.isEmpty())
            element.setText(text);
        return appendChild(element);
    }
    xmlNodePtr element = xmlNewDocNode(node_->doc, ns, xmlChars(name.local), nullptr);
    xmlAddChild(node_, element);
    if (!text.isEmpty())
        replaceText(element, text);
    return XmlNode(element);
}

XmlNode XmlNode::setAttributeNode(XmlNode attribute)
{
    if (!isElement() || !attribute.isAttribute())
        return {};
    xmlAttrPtr attr = reinterpret_cast<xmlAttrPtr>(attribute.node_);
    xmlChar* value = xmlNodeGetContent(attribute.node_);
    xmlNsPtr ns = nullptr;
    if (attr->ns) {
        ns = xmlSearchNs(node_->doc, node_, attr->ns->prefix);
        if (!ns || !xmlStrEqual(ns->href, attr->ns->href))
            ns = xmlNewNs(node_, attr->ns->href, attr->ns->prefix);
    }
    xmlAttrPtr placed = ns ? xmlSetNsProp(node_, ns, attr->name, value)
                           : xmlSetProp(node_, attr->name, value);
    xmlFree(value);
    return XmlNode(reinterpret_cast<xmlNodePtr>(placed));
}

} // namespace platform
