// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// One attribute of a start tag; the views hold UTF-8.
struct XmlStreamAttribute {
    std::string_view localName;
    std::string_view prefix;        // empty when the name has none
    std::string_view namespaceUri;  // empty for an unprefixed attribute
    // As the parser read it: see XmlStreamElement::attribute.
    std::string_view rawValue;
};

// An attribute's value as the document's tree holds it: the parser writes
// every "&" of a value as "&#38;" and nothing else as a reference.
std::string attributeValue(std::string_view rawValue);

// One start tag as a streaming parse meets it. The views hold UTF-8 and are
// valid during the call only.
class XmlStreamElement {
public:
    XmlStreamElement(std::string_view localName, std::string_view prefix, std::string_view namespaceUri,
                     const unsigned char** attributes, int attributeCount)
        : localName(localName), prefix(prefix), namespaceUri(namespaceUri), attributes_(attributes),
          attributeCount_(attributeCount)
    {
    }

    std::string_view localName;
    std::string_view prefix;        // empty when the name has none
    std::string_view namespaceUri;  // empty when the element is in no namespace

    // The value of the unprefixed attribute `name`, as the parser read it:
    // white space normalised and character references replaced, but a
    // reference to "&" may still read "&#38;", so compare it only with words
    // that hold no "&". Nothing when the element has no such attribute.
    std::optional<std::string_view> attribute(std::string_view name) const;

    // The attributes written in the tag, in their order; those a document
    // type declaration only defaults are not among them, as they are not
    // in the document's tree.
    int attributeCount() const { return attributeCount_; }
    XmlStreamAttribute attributeAt(int index) const;

private:
    const unsigned char** attributes_;
    int attributeCount_;
};

// Receives a document while it is parsed, in document order, without a tree.
class XmlStreamHandler {
public:
    virtual ~XmlStreamHandler() = default;
    // False ends the parse: the document is then read some other way.
    virtual bool startElement(const XmlStreamElement& element) = 0;
    virtual void endElement() = 0;
    // Character data of text and CDATA sections, in pieces of any size,
    // with character and entity references replaced. Comments and
    // processing instructions are not text.
    virtual void text(std::string_view utf8) = 0;
};

// Streams untrusted bytes to `handler` with the limits and the safety of
// parseUntrustedXml (SafeXmlParser.h), never holding the document's tree.
// True when the whole document was read. False when it is not well-formed
// or is refused, when it uses a declared entity holding markup or an
// undeclared prefix (whose meaning only the tree keeps), or when the handler
// ended the parse: the caller then parses it as a tree, which reports
// whatever error there is.
bool streamUntrustedXml(const QByteArray& rawBytes, XmlStreamHandler& handler);

} // namespace platform
