// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/XmlStream.h"

#include "platform/LibxmlSetup.h"
#include "platform/UntrustedXmlGuards.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <cstring>

namespace platform {
namespace {

// Everything a streaming parse keeps: the guard first, because the entity
// callbacks find it through the parser's private pointer.
struct StreamState : ParseGuard {
    XmlStreamHandler* handler = nullptr;
    getEntitySAXFunc guardedEntity = nullptr;
    bool gaveUp = false;
};

xmlParserCtxtPtr parserOf(void* ctx)
{
    return static_cast<xmlParserCtxtPtr>(ctx);
}

StreamState& stateOf(void* ctx)
{
    return *static_cast<StreamState*>(static_cast<ParseGuard*>(parserOf(ctx)->_private));
}

std::string_view view(const xmlChar* text)
{
    return text ? std::string_view(reinterpret_cast<const char*>(text)) : std::string_view();
}

void giveUp(void* ctx)
{
    stateOf(ctx).gaveUp = true;
    xmlStopParser(parserOf(ctx));
}

void onStartElement(void* ctx, const xmlChar* localName, const xmlChar* prefix, const xmlChar* uri,
                    int /*namespaceCount*/, const xmlChar** /*namespaces*/, int attributeCount,
                    int defaultedCount, const xmlChar** attributes)
{
    // The tree names such an element "prefix:name" in no namespace; only the
    // tree path reads it that way.
    if (prefix && !uri) {
        giveUp(ctx);
        return;
    }
    // Defaulted attributes come last; the tree leaves them out.
    const XmlStreamElement element(view(localName), view(prefix), view(uri), attributes,
                                   attributeCount - defaultedCount);
    if (!stateOf(ctx).handler->startElement(element))
        giveUp(ctx);
}

void onEndElement(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*)
{
    stateOf(ctx).handler->endElement();
}

void onText(void* ctx, const xmlChar* text, int length)
{
    stateOf(ctx).handler->text(std::string_view(reinterpret_cast<const char*>(text), static_cast<size_t>(length)));
}

// An entity the guards mark predefined is copied into the text where it is
// used. Any other keeps its own nodes in a tree, which a stream has not got.
xmlEntityPtr entityForStream(void* ctx, const xmlChar* name)
{
    xmlEntityPtr entity = stateOf(ctx).guardedEntity(ctx, name);
    if (entity && !parserOf(ctx)->inSubset && entity->etype != XML_INTERNAL_PREDEFINED_ENTITY) {
        giveUp(ctx);
        return nullptr;
    }
    return entity;
}

void onReference(void* ctx, const xmlChar*)
{
    giveUp(ctx);
}

// Bytes handed to the parser a piece at a time.
struct BytesSource {
    const char* data;
    qsizetype size;
    qsizetype offset;
};

int readPiece(void* context, char* buffer, int length)
{
    auto* source = static_cast<BytesSource*>(context);
    const qsizetype piece = qMin<qsizetype>(length, source->size - source->offset);
    std::memcpy(buffer, source->data + source->offset, static_cast<size_t>(piece));
    source->offset += piece;
    return static_cast<int>(piece);
}

void streamHandlers(xmlSAXHandler& sax)
{
    sax.startElementNs = onStartElement;
    sax.endElementNs = onEndElement;
    sax.characters = onText;
    sax.ignorableWhitespace = onText;
    sax.cdataBlock = onText;
    sax.reference = onReference;
    sax.comment = nullptr;
    sax.processingInstruction = nullptr;
}

} // namespace

std::optional<std::string_view> XmlStreamElement::attribute(std::string_view name) const
{
    // Five pointers an attribute: local name, prefix, URI, value, value end.
    for (int i = 0; i < attributeCount_; ++i) {
        const xmlChar* const* attribute = attributes_ + 5 * i;
        if (!attribute[1] && view(attribute[0]) == name)
            return std::string_view(reinterpret_cast<const char*>(attribute[3]),
                                    static_cast<size_t>(attribute[4] - attribute[3]));
    }
    return std::nullopt;
}

XmlStreamAttribute XmlStreamElement::attributeAt(int index) const
{
    const xmlChar* const* attribute = attributes_ + 5 * index;
    return {view(attribute[0]), view(attribute[1]), view(attribute[2]),
            std::string_view(reinterpret_cast<const char*>(attribute[3]),
                             static_cast<size_t>(attribute[4] - attribute[3]))};
}

std::string attributeValue(std::string_view rawValue)
{
    constexpr std::string_view ampersand = "&#38;";
    std::string value;
    value.reserve(rawValue.size());
    for (size_t i = 0; i < rawValue.size();) {
        if (rawValue.compare(i, ampersand.size(), ampersand) == 0) {
            value += '&';
            i += ampersand.size();
        } else {
            value += rawValue[i++];
        }
    }
    return value;
}

bool streamUntrustedXml(const QByteArray& rawBytes, XmlStreamHandler& handler)
{
    ensureLibxmlSetUp();
    XmlParseError refusal;
    const std::optional<QByteArray> screened = screenUntrustedBytes(rawBytes, refusal);
    if (!screened)
        return false;
    const QByteArray& bytes = *screened;

    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt)
        return false;
    StreamState state;
    state.handler = &handler;
    guardParser(ctxt, state);
    state.guardedEntity = ctxt->sax->getEntity;
    ctxt->sax->getEntity = entityForStream;
    streamHandlers(*ctxt->sax);

    // The parser reads the bytes in pieces through a callback, as it reads a
    // file, so it never holds a copy of a large feed. (Its push interface
    // would too, but it keeps a bare CR in a CDATA section and stops quietly
    // on input its encoding cannot convert, where this parser does not.)
    BytesSource source{bytes.constData(), bytes.size(), 0};
    xmlDocPtr shell = xmlCtxtReadIO(ctxt, readPiece, nullptr, &source, nullptr, nullptr,
                                    XML_PARSE_NONET | XML_PARSE_NOCDATA);
    // No document at all when the input could not even be set up.
    const bool complete = shell && ctxt->wellFormed && ctxt->errNo == XML_ERR_OK && !state.gaveUp && state.errorCode == 0;
    xmlFreeDoc(shell);
    xmlFreeParserCtxt(ctxt);
    return complete;
}

} // namespace platform
