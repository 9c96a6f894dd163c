// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/XmlStream.h"

#include <string>
#include <string_view>
#include <vector>

namespace model {

// An Atom text construct read in one pass, turned into HTML held as text
// the way atom.xsl turns it: text escaped, HTML as it is, XHTML the markup
// inside its div (or inside the construct when it has no div first) written
// out with names unprefixed and childless void elements closed at once.
class TextConstruct {
public:
    enum class Kind { Text, Html, Xhtml };

    // The kind a construct's type (and Atom 0.3 mode) attribute names.
    static Kind kindOf(const platform::XmlStreamElement& element);

    // Starts on a construct element at `depth`.
    void begin(Kind kind, int depth);
    // Elements and text inside it, with the depth of each element.
    void startElement(const platform::XmlStreamElement& element, int depth);
    void endElement(int depth);
    void text(std::string_view utf8);

    // Its string value has words.
    bool hasWords() const { return hasWords_; }
    // It has an element child.
    bool hasElementChild() const { return hasElementChild_; }
    // Its string value, as a value-of gives it.
    const std::string& stringValue() const { return value_; }
    // The construct as HTML.
    std::string html() const;

private:
    void openPendingTag();
    bool writingMarkup() const;

    Kind kind_ = Kind::Text;
    int depth_ = 0;
    std::string value_;
    bool hasWords_ = false;
    bool hasElementChild_ = false;

    // XHTML: text before the first child element, kept in case that child
    // is no div; then the markup written out.
    std::string before_;
    std::string markup_;
    bool insideDiv_ = false;
    bool divFirst_ = false;
    bool tagPending_ = false;
    std::vector<std::string> open_;
};

// Text with &, <, > and " written as references.
void appendEscaped(std::string& out, std::string_view text);

} // namespace model
