// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/AtomFeed.h"

#include "model/BaseAddress.h"
#include "model/ShippedSheets.h"
#include "platform/XmlText.h"

namespace model {
namespace {

// The root must be in one of these two namespaces. After that, children count only when they are
// in the root's own namespace (ns_), so Atom 1.0 elements inside a 0.3 feed are skipped.
constexpr std::string_view atom10Ns = "http://www.w3.org/2005/Atom";
constexpr std::string_view atom03Ns = "http://purl.org/atom/ns#";
constexpr std::string_view xmlNs = "http://www.w3.org/XML/1998/namespace";

// Matches xml:base by namespace URI, not by prefix, and the first such attribute wins. An empty
// xml:base still gives a value, which is how it differs from none at all.
std::optional<std::string> xmlBaseOf(const platform::XmlStreamElement& element)
{
    for (int i = 0; i < element.attributeCount(); ++i) {
        const platform::XmlStreamAttribute attribute = element.attributeAt(i);
        if (attribute.localName == "base" && attribute.namespaceUri == xmlNs)
            return streamed::normalisedSpace(platform::attributeValue(attribute.rawValue));
    }
    return std::nullopt;
}

} // namespace

// depth_ is 1 at the root, 2 for feed children and entries, 3 for entry children. A false return
// from the root refuses the feed.
bool AtomFeedReader::startElement(const platform::XmlStreamElement& element)
{
    ++depth_;
    if (depth_ == 1)
        return startRoot(element);
    // While a capture is open, every nested element goes to the construct with its depth. Markup
    // inside a content element is therefore never taken for an entry child.
    if (capturing_)
        capturing_->startElement(element, depth_);
    else if (depth_ == 2)
        startFeedChild(element);
    else if (depth_ == 3 && inEntry_)
        startEntryChild(element);
    return true;
}

void AtomFeedReader::endElement()
{
    // depth_ still holds the closing element's depth here and is lowered only at the end. A
    // capture ends at its own element's end tag, and that end is not passed to the construct.
    if (capturing_) {
        if (depth_ == captureDepth_)
            capturing_ = nullptr;
        else
            capturing_->endElement(depth_);
    } else if (depth_ == 2 && inEntry_) {
        // Only the entry's end closes it. Other depth-2 ends outside a capture change nothing.
        endEntry();
    } else if (depth_ == 1) {
        // The channel is built only when the root element closes.
        endFeed();
    }
    --depth_;
}

void AtomFeedReader::text(std::string_view utf8)
{
    // Text outside a capture is dropped.
    if (capturing_)
        capturing_->text(utf8);
}

bool AtomFeedReader::startRoot(const platform::XmlStreamElement& root)
{
    if (root.localName != "feed" || (root.namespaceUri != atom10Ns && root.namespaceUri != atom03Ns))
        return false;
    ns_ = root.namespaceUri;
    feed_.base = xmlBaseOf(root);
    // Even a root that is in order is refused when isShippedStyleSheet reports false for atom.xsl.
    return isShippedStyleSheet(QStringLiteral("atom.xsl"));
}

void AtomFeedReader::startFeedChild(const platform::XmlStreamElement& element)
{
    if (element.namespaceUri != ns_)
        return;
    const std::string_view name = element.localName;
    if (name == "entry") {
        inEntry_ = true;
        // Resetting entry_ clears the previous entry's taken flags, link, enclosures and base.
        entry_ = {};
        entry_.base = xmlBaseOf(element);
    } else if (name == "title") {
        // Titles and ids are always read as Html constructs. Subtitle, content and summary take
        // their kind from the element through kindOf.
        capture(feed_.title, TextConstruct::Kind::Html);
    } else if (name == "link") {
        takeLink(element, feed_);
    } else if (name == "subtitle" || name == "tagline") {
        capture(feed_.subtitle, element);
    } else if (name == "updated" || name == "modified") {
        // The 0.3 names share a field with the 1.0 ones, and the first of them with words wins.
        captureFirstWithWords(feed_.updated);
    }
}

void AtomFeedReader::startEntryChild(const platform::XmlStreamElement& element)
{
    if (element.namespaceUri != ns_)
        return;
    const std::string_view name = element.localName;
    if (name == "title")
        capture(entry_.title, TextConstruct::Kind::Html);
    else if (name == "link")
        takeLink(element, entry_);
    else if (name == "updated" || name == "modified")
        captureFirstWithWords(entry_.updated);
    else if (name == "published" || name == "issued")
        captureFirstWithWords(entry_.published);
    else if (name == "content")
        capture(entry_.content, element);
    else if (name == "summary")
        capture(entry_.summary, element);
    else if (name == "id")
        capture(entry_.id, TextConstruct::Kind::Html);
}

// A field that already has words keeps them. A blank one has its taken flag cleared, so for an
// empty <updated/> followed by <modified> with a date, the later element is captured.
void AtomFeedReader::captureFirstWithWords(Field& field)
{
    if (field.construct.hasWords())
        return;
    field.taken = false;
    capture(field, TextConstruct::Kind::Html);
}

void AtomFeedReader::takeLink(const platform::XmlStreamElement& element, Fields& owner)
{
    const std::optional<std::string_view> rel = element.attribute("rel");
    // Enclosures are checked before the taken test, so every rel="enclosure" link of an entry adds
    // one, even after the alternate link is set. The comparison is false when rel is absent.
    if (&owner == &entry_ && rel == "enclosure")
        takeEnclosure(element);
    // A missing rel counts as alternate. For example, rel="self" is skipped while a bare <link
    // href> is taken.
    if (owner.link.taken || (rel && *rel != "alternate"))
        return;
    owner.link.taken = true;
    // Stored unresolved together with its own xml:base. resolvedLink resolves it when the entry or
    // feed ends.
    owner.link.href = streamed::normalisedSpace(platform::attributeValue(element.attribute("href").value_or("")));
    owner.link.base = xmlBaseOf(element);
}

void AtomFeedReader::capture(Field& field, const platform::XmlStreamElement& element)
{
    capture(field, TextConstruct::kindOf(element));
}

// Only the first element of a name counts.
void AtomFeedReader::capture(Field& field, TextConstruct::Kind kind)
{
    if (field.taken)
        return;
    field.taken = true;
    // capturing_ points into feed_ or entry_, so those must not be reset while a capture is open.
    // startElement, text and endElement route to it until the element at captureDepth_ ends.
    field.construct.begin(kind, depth_);
    capturing_ = &field.construct;
    captureDepth_ = depth_;
}

// One without an address is left out.
void AtomFeedReader::takeEnclosure(const platform::XmlStreamElement& element)
{
    const auto value = [&](std::string_view name) {
        return streamed::normalisedSpace(platform::attributeValue(element.attribute(name).value_or("")));
    };
    const std::string href = value("href");
    if (href.empty())
        return;
    // Resolved at once against the enclosure's own xml:base, then the entry's, then the feed's.
    // Type and length are kept as written and may be empty.
    entry_.enclosures.append({platform::textFromUtf8(resolved(href, xmlBaseOf(element), entry_)),
                              platform::textFromUtf8(value("type")), platform::textFromUtf8(value("length"))});
}

std::string AtomFeedReader::resolvedLink(const Link& link, const Fields& owner) const
{
    // A link that was never taken gives an empty string, which endFeed treats as no link.
    return link.taken ? resolved(link.href, link.base, owner) : std::string();
}

// Against the nearest xml:base: the link's, its entry's, the feed's.
std::string AtomFeedReader::resolved(const std::string& href, const std::optional<std::string>& linkBase,
                                     const Fields& owner) const
{
    const std::optional<std::string>& base = linkBase ? linkBase : owner.base ? owner.base : feed_.base;
    return resolvedAgainstBase(href, base.value_or(std::string()));
}

void AtomFeedReader::endEntry()
{
    clsNewsItem item;
    item.setTitle(streamed::normalisedText(entry_.title.construct.stringValue()));
    item.setURL(platform::textFromUtf8(resolvedLink(entry_.link, entry_)));
    const TextConstruct& content = entry_.content.construct;
    // A content element with neither words nor an element child gives way to summary, if there is
    // one.
    if (entry_.content.taken && (content.hasWords() || content.hasElementChild()))
        item.setDescription(platform::textFromUtf8(content.html()));
    else if (entry_.summary.taken)
        item.setDescription(platform::textFromUtf8(entry_.summary.construct.html()));
    // updated wins over published, and a blank date is passed over for the other.
    for (const Field* date : {&entry_.updated, &entry_.published}) {
        if (date->construct.hasWords()) {
            item.setDate(streamed::normalisedText(date->construct.stringValue()));
            break;
        }
    }
    item.setGuid(streamed::normalisedText(entry_.id.construct.stringValue()));
    item.setEnclosures(entry_.enclosures);
    items_.push_back(std::move(item));
    // Clearing inEntry_ keeps depth-3 elements under later feed children from being read as entry
    // children.
    inEntry_ = false;
}

void AtomFeedReader::endFeed()
{
    streamed::Channel channel;
    // Blank title, subtitle and date leave the channel's fields unset.
    if (feed_.title.construct.hasWords())
        channel.title = streamed::normalisedText(feed_.title.construct.stringValue());
    const std::string link = resolvedLink(feed_.link, feed_);
    if (!link.empty())
        channel.link = platform::textFromUtf8(link);
    if (feed_.subtitle.construct.hasWords())
        channel.description = platform::textFromUtf8(feed_.subtitle.construct.html());
    if (feed_.updated.construct.hasWords())
        channel.date = streamed::normalisedText(feed_.updated.construct.stringValue());
    channels_.push_back(std::move(channel));
}

} // namespace model
