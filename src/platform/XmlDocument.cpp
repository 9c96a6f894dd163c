// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/XmlDocument.h"

#include "platform/ErrorCodes.h"
#include "platform/LibxmlSetup.h"
#include "platform/PrivateFiles.h"
#include "platform/SafeXmlParser.h"
#include "platform/XmlText.h"
#include "platform/XsltTransform.h"

#include <QFile>
#include <QIODevice>

#include <libxml/tree.h>
#include <libxml/xmlsave.h>

namespace platform {

namespace {

// Declares the namespace of a new node on the node itself; it moves into
// place (or disappears as redundant) when the node is inserted.
void giveNamespace(xmlNodePtr element, const QByteArray& prefix, const QString& namespaceUri)
{
    if (namespaceUri.isEmpty())
        return;
    xmlNsPtr ns = xmlNewNs(element, xmlChars(namespaceUri.toUtf8()), prefix.isEmpty() ? nullptr : xmlChars(prefix));
    xmlSetNs(element, ns);
}

// The prefix a new node is declared with and the name it is made under: a
// prefix counts only together with a namespace, otherwise the whole
// qualified name is the node's name.
QualifiedName nameForNewNode(const QString& qualifiedName, const QString& namespaceUri)
{
    QualifiedName name = splitQualifiedName(qualifiedName);
    if (name.prefix.isEmpty() || namespaceUri.isEmpty())
        return {{}, qualifiedName.toUtf8()};
    return name;
}

} // namespace

XmlDocument::XmlDocument()
{
    ensureLibxmlSetUp();
}

XmlDocument::~XmlDocument()
{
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
        reset(xmlNewDoc(xmlChars("1.0")));
}

bool XmlDocument::loadXml(const QByteArray& bytes, const QString& url)
{
    ParseOutcome outcome = parseUntrustedXml(bytes, url);
    reset(outcome.doc);
    error_ = outcome.error;
    return error_.errorCode == 0 && !documentElement().isNull();
}

bool XmlDocument::loadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        completeWithError(errc::FileError, path,
                          QStringLiteral("Cannot read the file %1: %2").arg(path, file.errorString()));
        return false;
    }
    return loadXml(file.readAll(), path);
}

void XmlDocument::completeWithError(int code, const QString& url, const QString& reason)
{
    reset(nullptr);
    error_ = {code, url, reason, {}};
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
    // The document node stands at the top of the path, above the root.
    return doc_ ? XmlNode(reinterpret_cast<xmlNodePtr>(doc_)).selectNodes(path) : QList<XmlNode>();
}

XmlNode XmlDocument::createElement(const QString& qualifiedName, const QString& namespaceUri)
{
    ensureDocument();
    const QualifiedName name = nameForNewNode(qualifiedName, namespaceUri);
    xmlNodePtr element = xmlNewDocNode(doc_, nullptr, xmlChars(name.local), nullptr);
    giveNamespace(element, name.prefix, namespaceUri);
    created_.push_back(element);
    return XmlNode(element);
}

XmlNode XmlDocument::createAttribute(const QString& qualifiedName, const QString& namespaceUri)
{
    ensureDocument();
    // An attribute needs an element to hold its namespace until it is set on
    // its real element; that carrier is freed with the document.
    xmlNodePtr carrier = xmlNewDocNode(doc_, nullptr, xmlChars("attribute-carrier"), nullptr);
    created_.push_back(carrier);
    const QualifiedName name = nameForNewNode(qualifiedName, namespaceUri);
    xmlNsPtr ns = name.prefix.isEmpty() ? nullptr
                                        : xmlNewNs(carrier, xmlChars(namespaceUri.toUtf8()), xmlChars(name.prefix));
    xmlAttrPtr attr = xmlNewNsProp(carrier, ns, xmlChars(name.local), nullptr);
    return XmlNode(reinterpret_cast<xmlNodePtr>(attr));
}

bool XmlDocument::transformNodeToObject(const XmlDocument& styleSheet, XmlDocument& output) const
{
    TransformOutcome outcome = transformWithStyleSheet(doc_, styleSheet.doc_);
    output.reset(outcome.doc);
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

namespace {

int writeToDevice(void* device, const char* buffer, int length)
{
    return static_cast<QIODevice*>(device)->write(buffer, length) == length ? length : -1;
}

// What toBytes gives, written as it is made: an export of 100,000 items is
// never held whole in memory, nor copied.
bool writeDocument(xmlDocPtr doc, QIODevice& device)
{
    xmlSaveCtxtPtr save = xmlSaveToIO(writeToDevice, nullptr, &device, "UTF-8", XML_SAVE_FORMAT);
    if (!save)
        return false;
    const bool written = xmlSaveDoc(save, doc) >= 0;
    return xmlSaveClose(save) >= 0 && written;
}

} // namespace

bool XmlDocument::save(const QString& path) const
{
    if (!doc_)
        return false;
    return writePrivateFile(path, [this](QIODevice& device) { return writeDocument(doc_, device); });
}

} // namespace platform
