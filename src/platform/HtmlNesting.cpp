// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/HtmlNesting.h"

#include "platform/HtmlFragment.h"

#include <libxml/tree.h>

#include <mutex>
#include <string>
#include <unordered_map>

namespace platform {
namespace {

// True only for an element node with exactly that name; other node types never match.
bool named(const _xmlNode* node, std::string_view name)
{
    return node->type == XML_ELEMENT_NODE && name == reinterpret_cast<const char*>(node->name);
}

// The first element called `name` below `root`.
_xmlNode* firstDescendantNamed(_xmlNode* root, std::string_view name)
{
    for (_xmlNode* node = nextInDocumentOrder(root, root); node; node = nextInDocumentOrder(node, root)) {
        if (named(node, name))
            return node;
    }
    return nullptr;
}

bool askTheParser(std::string_view parent, std::string_view child)
{
    // For "p" and "div" this parses "<p><div>": if the parser ends the p at the div, no div is
    // found inside the p and the answer is true.
    const QString html = QStringLiteral("<%1><%2>").arg(QLatin1String(parent.data(), parent.size()),
                                                      QLatin1String(child.data(), child.size()));
    const HtmlFragment fragment(html);
    for (_xmlNode* top = fragment.firstNode(); top; top = top->next) {
        if (_xmlNode* body = named(top, "html") ? firstDescendantNamed(top, "body") : nullptr) {
            _xmlNode* outer = firstDescendantNamed(body, parent);
            // A parent missing from the body counts as closed too.
            return !outer || !firstDescendantNamed(outer, child);
        }
    }
    // No html element with a body: true as well.
    return true;
}

} // namespace

bool startTagClosesElement(std::string_view parent, std::string_view child)
{
    static std::mutex mutex;
    static std::unordered_map<std::string, bool> answers;
    std::string key;
    key.reserve(parent.size() + child.size() + 1);
    // The space keeps pairs like ("ab","c") and ("a","bc") apart while names hold none.
    key.append(parent).append(1, ' ').append(child);

    // Held across the parse, so each pair is parsed once even when threads ask together.
    std::lock_guard lock(mutex);
    const auto known = answers.find(key);
    if (known != answers.end())
        return known->second;
    const bool closes = askTheParser(parent, child);
    answers.emplace(std::move(key), closes);
    return closes;
}

} // namespace platform
