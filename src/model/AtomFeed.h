// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/StreamedFeed.h"
#include "model/TextConstruct.h"

#include <optional>
#include <string>
#include <vector>

namespace model {

// Reads an Atom 1.0 or 0.3 feed in one pass into what atom.xsl would write
// for it (see the sheet for the mapping). Refuses, so that the sheet runs, a
// root that is not "feed" in one of Atom's namespaces and an edited sheet.
class AtomFeedReader final : public streamed::FeedReader {
public:
    bool startElement(const platform::XmlStreamElement& element) override;
    void endElement() override;
    void text(std::string_view utf8) override;

private:
    // The first link with rel="alternate" or no rel, and the xml:base
    // nearest to it.
    struct Link {
        bool taken = false;
        std::string href;
        std::optional<std::string> base;
    };
    // An element read as a text construct, or for its string value.
    struct Field {
        bool taken = false;
        TextConstruct construct;
    };
    struct Fields {
        Field title, subtitle, updated, published, content, summary, id;
        Link link;
        NewsEnclosures enclosures;
        std::optional<std::string> base;
    };

    bool startRoot(const platform::XmlStreamElement& root);
    void startFeedChild(const platform::XmlStreamElement& element);
    void startEntryChild(const platform::XmlStreamElement& element);
    void takeLink(const platform::XmlStreamElement& element, Fields& owner);
    void takeEnclosure(const platform::XmlStreamElement& element);
    // The first element of its kind with words: a blank one gives way.
    void captureFirstWithWords(Field& field);
    void capture(Field& field, const platform::XmlStreamElement& element);
    void capture(Field& field, TextConstruct::Kind kind);
    void endEntry();
    void endFeed();
    std::string resolvedLink(const Link& link, const Fields& owner) const;
    std::string resolved(const std::string& href, const std::optional<std::string>& linkBase,
                         const Fields& owner) const;

    std::string ns_;
    int depth_ = 0;
    Fields feed_;
    bool inEntry_ = false;
    Fields entry_;
    TextConstruct* capturing_ = nullptr;
    int captureDepth_ = 0;
};

} // namespace model
