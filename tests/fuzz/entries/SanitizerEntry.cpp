// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzCheck.h"
#include "TargetEntries.h"
#include "platform/HtmlAllowlist.h"
#include "platform/HtmlFragment.h"
#include "platform/HtmlSanitizer.h"

#include <QStringList>
#include <QUrl>
#include <libxml/tree.h>

#include <string_view>

namespace fuzzentry {
namespace {

using platform::AttributeRule;
using platform::ElementRule;

// The sanitiser is given this page as its base. Since every address it writes must be an absolute
// http or https one, any relative address in the input has to come out resolved against it or be
// removed.
const QUrl itemLink(QStringLiteral("http://feed.example/news/item.html"));

bool isWebAddress(const QString& address)
{
    return address.startsWith(QLatin1String("http://")) || address.startsWith(QLatin1String("https://"));
}

void expectAllowedAddress(AttributeRule rule, const QString& value)
{
    // Text attributes carry no address, and Drop has already failed the check in
    // expectAllowedAttributes, so neither is tested here.
    switch (rule) {
    case AttributeRule::Link:
        expect(isWebAddress(value) || value.startsWith(QLatin1String("mailto:")),
               "a link leads to an http, https or mailto address");
        break;
    case AttributeRule::Source:
        expect(isWebAddress(value), "a page loads only http and https addresses");
        break;
    case AttributeRule::SourceSet:
        for (const QString& candidate : value.split(QStringLiteral(", ")))
            expect(isWebAddress(candidate), "every srcset candidate is an http or https address");
        break;
    case AttributeRule::Text:
    case AttributeRule::Drop:
        break;
    }
}

void expectAllowedAttributes(const xmlNode* element)
{
    for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
        const std::string_view name = reinterpret_cast<const char*>(attribute->name);
        // The name is compared case-sensitively, on top of the allowlist check that follows.
        expect(!name.starts_with("on"), "no event handler attribute is written");
        const AttributeRule rule = platform::attributeRule(name);
        expect(rule != AttributeRule::Drop, "every attribute written is an allowed one");
        // xmlNodeGetContent returns a fresh copy of the attribute's text. It is freed once it has
        // been turned into a QString.
        xmlChar* value = xmlNodeGetContent(reinterpret_cast<const xmlNode*>(attribute));
        expectAllowedAddress(rule, QString::fromUtf8(reinterpret_cast<const char*>(value)));
        xmlFree(value);
    }
}

// Reads the output back as a page would and finds nothing but allowed
// elements in the parser's html and body frame.
void expectOnlyAllowed(const QString& html)
{
    const platform::HtmlFragment fragment(html);
    // Every node is visited in document order. Text and comments are skipped because only elements
    // and their attributes can break the allowlist.
    for (xmlNode* node = fragment.firstNode(); node; node = platform::nextInDocumentOrder(node)) {
        if (node->type != XML_ELEMENT_NODE)
            continue;
        const std::string_view name = reinterpret_cast<const char*>(node->name);
        // The HTML parser wraps a fragment in html and body of its own, so these two are not
        // output of the sanitiser.
        if (name == "html" || name == "body")
            continue;
        const ElementRule rule = platform::elementRule(name);
        expect(rule == ElementRule::Keep || rule == ElementRule::KeepWithSource,
               "every element written is an allowed one");
        expectAllowedAttributes(node);
    }
}

} // namespace

void sanitizedHtml(const std::uint8_t* data, std::size_t size)
{
    const QString html = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString once = platform::sanitizeFeedHtml(html, itemLink);
    expectOnlyAllowed(once);
    // Idempotence: output that is already allowed must pass through a second run unchanged.
    expect(platform::sanitizeFeedHtml(once, itemLink) == once, "sanitising the output again changes nothing");
}

} // namespace fuzzentry
