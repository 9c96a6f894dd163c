// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/HtmlFragment.h"

#include "platform/HtmlAttributeCap.h"
#include "platform/LibxmlSetup.h"

#include <libxml/HTMLparser.h>

#include <limits>

namespace platform {
namespace {

// Recovery ends script and style text at their own end tag only, as
// browsers do; blanks stay text, since between two words in their own
// elements they are what keeps the words apart.
constexpr int kParseOptions = HTML_PARSE_RECOVER | HTML_PARSE_NONET | HTML_PARSE_NOERROR
    | HTML_PARSE_NOWARNING | HTML_PARSE_NODEFDTD | HTML_PARSE_IGNORE_ENC;

} // namespace

HtmlFragment::HtmlFragment(const QString& html)
{
    if (html.isEmpty())
        return;
    ensureLibxmlSetUp();
    // Opened body first, so text at the start is not put in an implied
    // paragraph and head elements land where they are dropped with the rest.
    const QByteArray bytes = withAttributesCapped("<html><body>" + html.toUtf8(), kMaxHtmlAttributes);
    if (bytes.size() > std::numeric_limits<int>::max())
        return;
    doc_.reset(htmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, "UTF-8",
                              kParseOptions));
}

HtmlFragment::~HtmlFragment() = default;

_xmlNode* HtmlFragment::firstNode() const
{
    return doc_ ? doc_->children : nullptr;
}

_xmlNode* nextInDocumentOrder(_xmlNode* node, const _xmlNode* root)
{
    if (node->children)
        return node->children;
    while (node && node != root && !node->next)
        node = node->parent;
    return node && node != root ? node->next : nullptr;
}

void HtmlFragment::DocumentFree::operator()(_xmlDoc* doc) const
{
    xmlFreeDoc(doc);
}

} // namespace platform
