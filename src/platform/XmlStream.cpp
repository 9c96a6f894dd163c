#include "platform/XmlStream.h"

#include "platform/LibxmlSetup.h"
#include "platform/UntrustedXmlGuards.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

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
                    int /*defaultedCount*/, const xmlChar** attributes)
{
    // The tree names such an element "prefix:name" in no namespace; only the
    // tree path reads it that way.
    if (prefix && !uri) {
        giveUp(ctx);
        return;
    }
    const XmlStreamElement element(view(localName), view(prefix), view(uri), attributes, attributeCount);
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

bool streamUntrustedXml(const QByteArray& rawBytes, XmlStreamHandler& handler)
{
    ensureLibxmlSetUp();
    XmlParseError refusal;
    const std::optional<QByteArray> screened = screenUntrustedBytes(rawBytes, refusal);
    if (!screened)
        return false;
    const QByteArray& bytes = *screened;

    // Pushed in pieces, so the parser never holds a copy of a large feed.
    // The first bytes tell it the encoding.
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    const qsizetype head = qMin<qsizetype>(4, size);
    xmlParserCtxtPtr ctxt = xmlCreatePushParserCtxt(nullptr, nullptr, data, static_cast<int>(head), nullptr);
    if (!ctxt)
        return false;
    StreamState state;
    state.handler = &handler;
    guardParser(ctxt, state);
    state.guardedEntity = ctxt->sax->getEntity;
    ctxt->sax->getEntity = entityForStream;
    xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_NOCDATA);
    streamHandlers(*ctxt->sax);

    // The push parser ends quietly where the tree parser reports an error
    // (input its encoding cannot convert stops it without marking the
    // document ill-formed), so any error it noted, however slight, sends the
    // document to the tree parser.
    bool pushed = true;
    const auto reading = [&] {
        return pushed && ctxt->wellFormed && ctxt->errNo == XML_ERR_OK && !state.gaveUp && state.errorCode == 0;
    };
    constexpr qsizetype kPiece = 256 * 1024;
    for (qsizetype offset = head; offset < size && reading(); offset += kPiece)
        pushed = xmlParseChunk(ctxt, data + offset, static_cast<int>(qMin(kPiece, size - offset)), 0) == XML_ERR_OK;
    if (reading())
        pushed = xmlParseChunk(ctxt, nullptr, 0, 1) == XML_ERR_OK;
    const bool complete = reading();
    xmlFreeDoc(ctxt->myDoc);
    ctxt->myDoc = nullptr;
    xmlFreeParserCtxt(ctxt);
    return complete;
}

} // namespace platform
