// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FeedDiscovery.h"

#include "platform/HtmlAttributeCap.h"
#include "platform/HtmlFragment.h"
#include "platform/LibxmlSetup.h"
#include "platform/WebAddress.h"

#include <libxml/HTMLparser.h>

#include <QRegularExpression>
#include <QSet>

#include <limits>
#include <memory>

namespace platform {
namespace {

// A whole page, unlike a fragment, may say its own encoding, and the parser
// honours it; nothing else is loaded or reported.
constexpr int kPageParseOptions = HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR
    | HTML_PARSE_NOWARNING | HTML_PARSE_NODEFDTD;

// Frees the parsed page on every return path of feedAddressesOfPage.
struct DocumentFree {
    void operator()(xmlDoc* doc) const { xmlFreeDoc(doc); }
};
using PageDocument = std::unique_ptr<xmlDoc, DocumentFree>;

// Returns null for empty input, for input still over int's range after capping (htmlReadMemory
// takes an int length), or when the parser gives no document. Attributes are capped before
// parsing.
PageDocument parsePage(const QByteArray& html)
{
    if (html.isEmpty())
        return {};
    ensureLibxmlSetUp();
    const QByteArray bytes = withAttributesCapped(html, kMaxHtmlAttributes);
    if (bytes.size() > std::numeric_limits<int>::max())
        return {};
    return PageDocument(htmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                       kPageParseOptions));
}

bool isNamed(const xmlNode* node, const char* name)
{
    // Only element nodes match, compared without regard to case as HTML names are.
    return node->type == XML_ELEMENT_NODE && node->name
        && xmlStrcasecmp(node->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

QString attribute(xmlNode* node, const char* name)
{
    // xmlGetProp hands back an allocated copy, freed once converted; a missing attribute gives an
    // empty string, the same as an empty value.
    xmlChar* value = xmlGetProp(node, reinterpret_cast<const xmlChar*>(name));
    if (!value)
        return {};
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(value));
    xmlFree(value);
    return text;
}

xmlNode* childNamed(xmlNode* parent, const char* name)
{
    // Looks at direct children only and takes the first match; a null parent gives null, which
    // lets headOf chain two lookups.
    for (xmlNode* child = parent ? parent->children : nullptr; child; child = child->next) {
        if (isNamed(child, name))
            return child;
    }
    return nullptr;
}

xmlNode* headOf(const xmlDoc* doc)
{
    return childNamed(childNamed(reinterpret_cast<xmlNode*>(const_cast<xmlDoc*>(doc)), "html"), "head");
}

bool namesAlternate(const QString& rel)
{
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\n\\f\\r]+"));
    // rel holds a blank-separated list of words, so a value such as "alternate feed" still
    // matches.
    return rel.split(blanks, Qt::SkipEmptyParts).contains(QStringLiteral("alternate"), Qt::CaseInsensitive);
}

bool isFeedType(const QString& type)
{
    static const QSet<QString> feedTypes{QStringLiteral("application/rss+xml"),
                                         QStringLiteral("application/atom+xml"),
                                         QStringLiteral("application/rdf+xml")};
    // Parameters after ";" are dropped and case is folded, so "Application/RSS+XML; charset=utf-8"
    // matches.
    return feedTypes.contains(type.section(QLatin1Char(';'), 0, 0).trimmed().toLower());
}

// Where relative addresses of the head point: its first <base href>,
// itself resolved against the page, else the page.
QUrl baseOf(xmlNode* head, const QUrl& page)
{
    for (xmlNode* node = head->children; node; node = nextInDocumentOrder(node, head)) {
        if (!isNamed(node, "base"))
            continue;
        const QString href = attribute(node, "href");
        if (href.isEmpty())
            continue;
        const QString resolved = webAddress(href, page);
        return resolved.isEmpty() ? page : QUrl(resolved);
    }
    return page;
}

} // namespace

QStringList feedAddressesOfPage(const QByteArray& html, const QUrl& page)
{
    const PageDocument doc = parsePage(html);
    xmlNode* head = doc ? headOf(doc.get()) : nullptr;
    if (!head)
        return {};
    const QUrl base = baseOf(head, page);
    QStringList found;
    // Duplicates are judged after resolution, so a relative and an absolute link to the same feed
    // count once; found keeps the page's order.
    QSet<QString> seen;
    for (xmlNode* node = head->children; node; node = nextInDocumentOrder(node, head)) {
        if (!isNamed(node, "link") || !namesAlternate(attribute(node, "rel"))
            || !isFeedType(attribute(node, "type")))
            continue;
        // A missing href, or one that does not resolve to an http(s) address, gives an empty
        // address and is skipped.
        const QString address = webAddress(attribute(node, "href"), base);
        if (!address.isEmpty() && !seen.contains(address)) {
            seen.insert(address);
            found.append(address);
        }
    }
    return found;
}

} // namespace platform
