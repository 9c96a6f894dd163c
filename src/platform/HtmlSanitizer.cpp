// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/HtmlSanitizer.h"

#include "platform/HtmlAllowlist.h"
#include "platform/HtmlFragment.h"
#include "platform/HtmlNesting.h"
#include "platform/SourceSet.h"
#include "platform/WebAddress.h"
#include "platform/XmlText.h"

#include <libxml/tree.h>

#include <string_view>
#include <vector>

namespace platform {
namespace {

std::string_view nameOf(const xmlNode* node)
{
    return reinterpret_cast<const char*>(node->name);
}

QString textOf(const xmlChar* utf8)
{
    return utf8 ? textFromUtf8(reinterpret_cast<const char*>(utf8)) : QString();
}

QString attributeValue(const xmlAttr* attribute)
{
    QString value;
    for (const xmlNode* part = attribute->children; part; part = part->next)
        value += textOf(part->content);
    return value;
}

// Appends `text` escaped for text or a quoted attribute value. Characters
// the parser would drop when reading the output back are dropped here.
void appendEscaped(QString& out, const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u == 0xFFFE || u == 0xFFFF)
            continue;
        switch (u) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"': out += QLatin1String("&quot;"); break;
        default: out += c;
        }
    }
}

// What the kept attributes of one start tag come to.
struct Attributes {
    QString text;         // " name=\"value\"" for each one kept
    bool loads = false;   // one of them is an address the page would load
};

// Writes the tree anew, walking it without recursion: a hostile document
// nests as deep as the parser lets it.
class Writer {
public:
    Writer(const QUrl& base, qsizetype sizeHint) : base_(base) { out_.reserve(sizeHint); }

    void write(xmlNode* first)
    {
        xmlNode* node = first;
        while (node) {
            const Visit visit = enter(node);
            if (visit != Visit::Skip && node->children) {
                leaving_.push_back(visit);
                node = node->children;
                continue;
            }
            if (visit == Visit::EnterAndClose)
                writeEndTag(node);
            while (!node->next && !leaving_.empty()) {
                node = node->parent;
                if (leaving_.back() == Visit::EnterAndClose)
                    writeEndTag(node);
                leaving_.pop_back();
            }
            node = node->next;
        }
    }

    QString text() const { return out_; }

private:
    enum class Visit {
        Skip,           // nothing of what is inside is written
        Enter,          // what is inside is written, no end tag after it
        EnterAndClose,  // what is inside is written, then the end tag
    };

    Visit enter(xmlNode* node)
    {
        switch (node->type) {
        case XML_TEXT_NODE:
        case XML_CDATA_SECTION_NODE:
            appendEscaped(out_, textOf(node->content));
            return Visit::Skip;
        case XML_ELEMENT_NODE:
            return enterElement(node);
        default:
            return Visit::Skip;  // comments, processing instructions, the document type
        }
    }

    Visit enterElement(xmlNode* node)
    {
        const std::string_view name = nameOf(node);
        const ElementRule rule = elementRule(name);
        if (rule == ElementRule::Drop)
            return Visit::Skip;
        if (rule == ElementRule::Unwrap || endsOpenElement(name))
            return Visit::Enter;
        const Attributes attributes = keptAttributes(node);
        if (rule == ElementRule::KeepWithSource && !attributes.loads)
            return Visit::Enter;
        out_ += QLatin1Char('<') + QLatin1String(name.data(), name.size()) + attributes.text + QLatin1Char('>');
        // A void element's content, which the parser may have put there,
        // is written after it, where a browser puts it.
        if (isVoidElement(name))
            return Visit::Enter;
        openElements_.push_back(name);
        return Visit::EnterAndClose;
    }

    // Where the parser would read our start tag as the end of the element
    // around it, the tag is left out and its content kept, so that the
    // output reads back as the tree written. At the top the page's body is
    // the open element, and no element we keep ends that.
    bool endsOpenElement(std::string_view name) const
    {
        return !openElements_.empty() && startTagClosesElement(openElements_.back(), name);
    }

    void writeEndTag(const xmlNode* node)
    {
        const std::string_view name = nameOf(node);
        out_ += QLatin1String("</") + QLatin1String(name.data(), name.size()) + QLatin1Char('>');
        openElements_.pop_back();
    }

    Attributes keptAttributes(const xmlNode* node) const
    {
        Attributes kept;
        for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
            const std::string_view name = reinterpret_cast<const char*>(attribute->name);
            const AttributeRule rule = attributeRule(name);
            const QString value = checkedValue(rule, attributeValue(attribute));
            if (rule == AttributeRule::Drop || (rule != AttributeRule::Text && value.isEmpty()))
                continue;
            kept.loads = kept.loads || rule == AttributeRule::Source || rule == AttributeRule::SourceSet;
            kept.text += QLatin1Char(' ') + QLatin1String(name.data(), name.size()) + QLatin1String("=\"");
            appendEscaped(kept.text, value);
            kept.text += QLatin1Char('"');
        }
        return kept;
    }

    QString checkedValue(AttributeRule rule, const QString& value) const
    {
        switch (rule) {
        case AttributeRule::Text: return value;
        case AttributeRule::Link: return linkAddress(value, base_);
        case AttributeRule::Source: return webAddress(value, base_);
        case AttributeRule::SourceSet: return checkedSourceSet(value, base_);
        case AttributeRule::Drop: break;
        }
        return {};
    }

    const QUrl base_;
    QString out_;
    std::vector<Visit> leaving_;                  // for each element walked into
    std::vector<std::string_view> openElements_;  // the start tags written and not yet ended
};

} // namespace

QString sanitizeFeedHtml(const QString& html, const QUrl& base)
{
    if (html.isEmpty())
        return {};
    const HtmlFragment fragment(html);
    Writer writer(base, html.size());
    writer.write(fragment.firstNode());
    return writer.text();
}

} // namespace platform
