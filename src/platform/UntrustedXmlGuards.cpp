// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/UntrustedXmlGuards.h"

#include "platform/ErrorCodes.h"
#include "platform/LibxmlSetup.h"
#include "platform/SafeXmlParser.h"
#include "platform/XmlPrescan.h"
#include "platform/XmlText.h"

#include <libxml/HTMLparser.h>
#include <libxml/SAX2.h>
#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/parserInternals.h>

#include <algorithm>
#include <cstring>
#include <mutex>
#include <string>

namespace platform {
namespace {

ParseGuard* guardOf(void* ctx)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    return static_cast<ParseGuard*>(ctxt->_private);
}

void refuse(void* ctx, int code, const QString& reason)
{
    ParseGuard* guard = guardOf(ctx);
    if (guard->errorCode == 0) {
        guard->errorCode = code;
        guard->reason = reason;
    }
    xmlStopParser(static_cast<xmlParserCtxtPtr>(ctx));
}

// The name of the first entity other than the five predefined ones that
// `content` refers to, or an empty string. Character references were already
// replaced by the parser.
std::string firstEntityReference(const char* content)
{
    for (const char* amp = std::strchr(content, '&'); amp; amp = std::strchr(amp + 1, '&')) {
        const char* end = std::strchr(amp, ';');
        std::string name(amp + 1, end ? end : amp + 1 + std::strlen(amp + 1));
        if (!isPredefinedEntity(name))
            return name.empty() ? std::string("&") : name;
    }
    return {};
}

// An entity whose text holds no markup and no reference reads the same when
// its text is copied in at each use. Marked predefined, it is copied into the
// text node like &amp; is, instead of leaving a reference node in the tree.
void copyInWhereUsed(void* ctx, const xmlChar* name)
{
    xmlEntityPtr entity = xmlSAX2GetEntity(ctx, name);
    if (!entity || entity->etype != XML_INTERNAL_GENERAL_ENTITY || !entity->content)
        return;
    const char* text = reinterpret_cast<const char*>(entity->content);
    if (!std::strpbrk(text, "<&"))
        entity->etype = XML_INTERNAL_PREDEFINED_ENTITY;
}

// Entity declarations of the internal subset. Expansion attacks (nested
// entities, or one long entity referenced many times) need either an entity
// that refers to others or a long replacement text; real feeds declare short
// plain ones such as &nbsp; and keep them.
void guardedEntityDecl(void* ctx, const xmlChar* name, int type, const xmlChar* publicId,
                       const xmlChar* systemId, xmlChar* content)
{
    if (content) {
        const QString entityName = QString::fromUtf8(reinterpret_cast<const char*>(name));
        const std::string reference = firstEntityReference(reinterpret_cast<const char*>(content));
        if (!reference.empty()) {
            refuse(ctx, errc::HostileDocument,
                   QStringLiteral("The entity '%1' refers to the entity '%2'; entities that refer to other "
                                  "entities are not accepted")
                       .arg(entityName, QString::fromStdString(reference)));
            return;
        }
        const int length = xmlUTF8Strlen(content);
        if (length > kMaxEntityLength) {
            refuse(ctx, errc::HostileDocument,
                   QStringLiteral("The entity '%1' is %2 characters long; entities of more than %3 "
                                  "characters are not accepted")
                       .arg(entityName)
                       .arg(length)
                       .arg(kMaxEntityLength));
            return;
        }
    }
    xmlSAX2EntityDecl(ctx, name, type, publicId, systemId, content);
    if (type == XML_INTERNAL_GENERAL_ENTITY)
        copyInWhereUsed(ctx, name);
}

// Undeclared HTML named entities, made on first use and shared by every
// parse. They are declared in a document of their own, which owns and in
// the end frees them; at most the few hundred names of the HTML table are
// ever made.
class HtmlEntities {
public:
    HtmlEntities() : holder_(xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")))
    {
        xmlCreateIntSubset(holder_, reinterpret_cast<const xmlChar*>("html"), nullptr, nullptr);
    }
    ~HtmlEntities() { xmlFreeDoc(holder_); }
    HtmlEntities(const HtmlEntities&) = delete;
    HtmlEntities& operator=(const HtmlEntities&) = delete;

    xmlEntityPtr find(const xmlChar* name)
    {
        const htmlEntityDesc* desc = htmlEntityLookup(name);
        if (!desc)
            return nullptr;
        const auto* descName = reinterpret_cast<const xmlChar*>(desc->name);
        std::lock_guard lock(mutex_);
        if (xmlEntityPtr made = xmlGetDocEntity(holder_, descName))
            return made;
        xmlChar utf8[8] = {};
        const int length = xmlCopyChar(0, utf8, static_cast<int>(desc->value));
        utf8[length] = 0;
        xmlEntityPtr entity = xmlAddDocEntity(holder_, descName, XML_INTERNAL_GENERAL_ENTITY, nullptr, nullptr, utf8);
        // Marked predefined, it is copied into the text where it is used,
        // like &amp;, instead of leaving a reference node behind.
        if (entity)
            entity->etype = XML_INTERNAL_PREDEFINED_ENTITY;
        return entity;
    }

private:
    std::mutex mutex_;
    xmlDocPtr holder_;
};

xmlEntityPtr htmlNamedEntity(const xmlChar* name)
{
    static HtmlEntities entities;
    return entities.find(name);
}

// Counts what one use of `entity` adds to the document against the budget;
// false (and the parse stopped) when the budget is spent.
bool chargeExpansion(void* ctx, xmlEntityPtr entity)
{
    ParseGuard* guard = guardOf(ctx);
    const qint64 cost = entity->etype == XML_INTERNAL_PREDEFINED_ENTITY
                            ? entity->length
                            : std::max<qint64>(entity->length, kReferenceNodeCost);
    guard->expanded += cost;
    if (guard->expanded <= kMaxEntityExpansion)
        return true;
    refuse(ctx, errc::HostileDocument,
           QStringLiteral("The entity references of this document expand to more than %1 bytes; at most %1 "
                          "are accepted")
               .arg(kMaxEntityExpansion));
    return false;
}

xmlEntityPtr entityWithHtmlFallback(void* ctx, const xmlChar* name)
{
    auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
    xmlEntityPtr entity = xmlSAX2GetEntity(ctx, name);
    if (ctxt->inSubset)
        return entity;
    if (!entity)
        entity = htmlNamedEntity(name);
    if (entity && !chargeExpansion(ctx, entity))
        return nullptr;
    return entity;
}

} // namespace

std::optional<QByteArray> screenUntrustedBytes(const QByteArray& rawBytes, XmlParseError& error)
{
    // Many attributes on one element cost the parser quadratic time in its
    // duplicate check; such documents are refused before parsing.
    const int mostAttributes = mostAttributesInOneTag(rawBytes);
    if (mostAttributes > kMaxAttributesPerElement) {
        error.errorCode = errc::TooComplex;
        error.reason = QStringLiteral("An element has %1 attributes; at most %2 are accepted")
                           .arg(mostAttributes)
                           .arg(kMaxAttributesPerElement);
        return std::nullopt;
    }
    const QByteArray rewritten = withHtmlEntitiesInAttributesAsCharacters(rawBytes, declaredEntityNames(rawBytes));
    return rewritten.isEmpty() ? rawBytes : rewritten;
}

void guardParser(xmlParserCtxtPtr ctxt, ParseGuard& guard)
{
    ctxt->_private = &guard;
    ctxt->sax->entityDecl = guardedEntityDecl;
    ctxt->sax->getEntity = entityWithHtmlFallback;
    ctxt->sax->error = discardLibxmlMessage;
    ctxt->sax->warning = discardLibxmlMessage;
    ctxt->vctxt.error = discardLibxmlMessage;
    ctxt->vctxt.warning = discardLibxmlMessage;
}

} // namespace platform
