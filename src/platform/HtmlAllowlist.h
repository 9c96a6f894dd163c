// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace platform {

// What feed HTML may keep of each element.
enum class ElementRule {
    Keep,            // written with its allowed attributes
    KeepWithSource,  // kept only when an address attribute passed (picture sources)
    Unwrap,          // its tag left out, its content kept (every unknown element)
    Drop,            // left out with everything inside it
};

// What feed HTML may keep of each attribute.
enum class AttributeRule {
    Drop,
    Text,       // any text
    Link,       // an http, https or mailto address
    Source,     // an http or https address the page would load
    SourceSet,  // a srcset list of such addresses
};

// Names in lower case, as the HTML parser gives them.
ElementRule elementRule(std::string_view element);
AttributeRule attributeRule(std::string_view attribute);

// Elements that have no end tag: whatever the parser put inside one is
// written after it.
bool isVoidElement(std::string_view element);

} // namespace platform
