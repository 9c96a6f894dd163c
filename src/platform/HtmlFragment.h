// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

struct _xmlDoc;
struct _xmlNode;

namespace platform {

// The most attributes read from one start tag of untrusted HTML (see
// HtmlAttributeCap.h); no element we keep needs more than a few.
inline constexpr int kMaxHtmlAttributes = 100;

// Untrusted HTML parsed by libxml2's HTML parser as the content of a page's
// body: nothing is loaded from outside, encoding declarations in the text
// are ignored, no message is printed, and the parser's own limits hold (it
// stops at 256 levels of nesting). Owns its tree.
class HtmlFragment {
public:
    explicit HtmlFragment(const QString& html);
    ~HtmlFragment();
    HtmlFragment(const HtmlFragment&) = delete;
    HtmlFragment& operator=(const HtmlFragment&) = delete;

    // The first node of the document. The fragment lies in its html and
    // body elements, but content after a stray end tag of either can lie
    // beside them: a walk of the fragment starts here. Null for nothing.
    _xmlNode* firstNode() const;

private:
    struct DocumentFree {
        void operator()(_xmlDoc* doc) const;
    };
    std::unique_ptr<_xmlDoc, DocumentFree> doc_;
};

// The node after `node` in document order, staying below `root` (the whole
// document when null); null after the last. Walks without recursion.
_xmlNode* nextInDocumentOrder(_xmlNode* node, const _xmlNode* root = nullptr);

} // namespace platform
