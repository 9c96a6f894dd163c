// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/HtmlAllowlist.h"

#include <algorithm>
#include <iterator>

namespace platform {
namespace {

template <std::size_t N>
bool listed(const std::string_view (&names)[N], std::string_view name)
{
    return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// Text, structure, tables, links and pictures: nothing here runs, loads a
// document, submits or takes the page over.
constexpr std::string_view keptElements[] = {
    "a",      "abbr",   "address", "article", "aside",   "audio",      "b",       "bdi",     "bdo",
    "big",    "blockquote", "br",  "caption", "center",  "cite",       "code",    "col",     "colgroup",
    "dd",     "del",    "dfn",     "div",     "dl",      "dt",         "em",      "figcaption", "figure",
    "font",   "footer", "h1",      "h2",      "h3",      "h4",         "h5",      "h6",      "header",
    "hr",     "i",      "img",     "ins",     "kbd",     "li",         "mark",    "ol",      "p",
    "picture", "pre",   "q",       "s",       "samp",    "section",    "small",   "span",    "strike",
    "strong", "sub",    "sup",     "table",   "tbody",   "td",         "tfoot",   "th",      "thead",
    "time",   "tr",     "tt",      "u",       "ul",      "var",        "video",   "wbr",
};

// Scripts, styles, frames, plug-ins, forms and their controls, what belongs
// in a page's head, and foreign markup with rules of its own: what is inside
// them is no text for the reader.
constexpr std::string_view droppedElements[] = {
    "applet",   "base",     "button",  "datalist", "embed",  "form",    "frame",    "frameset",
    "head",     "iframe",   "input",   "keygen",   "link",   "math",    "meta",     "noembed",
    "noframes", "noscript", "object",  "optgroup", "option", "output",  "param",    "script",
    "select",   "style",    "svg",     "template", "textarea", "title", "portal",
};

constexpr std::string_view voidElements[] = {"br", "col", "hr", "img", "source", "wbr"};

constexpr std::string_view textAttributes[] = {
    "align", "alt",      "border", "color",   "colspan", "controls", "datetime", "dir",
    "face",  "height",   "lang",   "loop",    "muted",   "reversed", "rowspan",  "scope",
    "size",  "span",     "start",  "title",   "type",    "valign",   "width",
};

} // namespace

ElementRule elementRule(std::string_view element)
{
    if (element == "source")
        return ElementRule::KeepWithSource;
    if (listed(keptElements, element))
        return ElementRule::Keep;
    if (listed(droppedElements, element))
        return ElementRule::Drop;
    return ElementRule::Unwrap;
}

AttributeRule attributeRule(std::string_view attribute)
{
    if (attribute == "href")
        return AttributeRule::Link;
    if (attribute == "src" || attribute == "poster")
        return AttributeRule::Source;
    if (attribute == "srcset")
        return AttributeRule::SourceSet;
    return listed(textAttributes, attribute) ? AttributeRule::Text : AttributeRule::Drop;
}

bool isVoidElement(std::string_view element)
{
    return listed(voidElements, element);
}

} // namespace platform
