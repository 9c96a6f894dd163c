// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/PlainFeeds.h"

#include "model/AtomFeed.h"
#include "model/ShippedSheets.h"
#include "model/StreamedFeed.h"
#include "platform/XmlStream.h"
#include "platform/XmlText.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace model {
namespace {

constexpr std::string_view dcNs = "http://purl.org/dc/elements/1.1/";
constexpr std::string_view contentNs = "http://purl.org/rss/1.0/modules/content/";
constexpr std::string_view mediaNs = "http://search.yahoo.com/mrss/";
constexpr std::string_view headlinerNs = "urn:x-headliner:day-file";
constexpr std::string_view rdfNs = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";

using streamed::hasWords;
using streamed::normalisedText;

std::string aboutOf(const platform::XmlStreamElement& item)
{
    for (int i = 0; i < item.attributeCount(); ++i) {
        const platform::XmlStreamAttribute attribute = item.attributeAt(i);
        if (attribute.localName == "about" && attribute.namespaceUri == rdfNs)
            return platform::attributeValue(attribute.rawValue);
    }
    return {};
}

// The string value of the first child element that qualifies.
struct Field {
    std::string text;
    bool taken = false;
};

// Which element of a name a sheet reads: the first, or the first with words.
enum class Take { First, FirstWithWords };

struct ItemFields {
    // guid: the first guid, naming the item; permalink: the first guid
    // that is a permanent link, standing in for a missing link; about: an
    // RDF item's rdf:about; keptGuid: a day file's hl:guid.
    Field title, link, guid, permalink, description, encoded, keptGuid;
    std::string about;
    Field published, dated, kept;  // pubDate, dc:date, a day file's hl:date
    NewsEnclosures enclosures;
};

struct ChannelFields {
    Field title, link, description, built, published, dated;
};

class PlainFeedReader final : public streamed::FeedReader {
public:
    bool startElement(const platform::XmlStreamElement& element) override;
    void endElement() override;
    void text(std::string_view utf8) override
    {
        if (capturing_)
            captured_.append(utf8);
    }

private:
    enum class Dialect { Rss, Rdf };

    bool startRoot(const platform::XmlStreamElement& root);
    void startRootChild(const platform::XmlStreamElement& element);
    void startChannel(const platform::XmlStreamElement& channel);
    void startChannelChild(const platform::XmlStreamElement& element);
    void startItem(const platform::XmlStreamElement& item, NewsItemList* destination);
    void startItemField(const platform::XmlStreamElement& element);
    void takeEnclosure(const platform::XmlStreamElement& element, bool withLength);
    void takeGuid(const platform::XmlStreamElement& element);
    // `alsoInto`, when given and not yet taken, takes the same text.
    void capture(Field& field, Take take, Field* alsoInto = nullptr);
    void endCapture();
    void endItem();
    void endChannel();

    // An element of the feed's own vocabulary: in no namespace in an RSS
    // feed, in the namespace of its channel or item in an RDF one.
    bool isNamed(const platform::XmlStreamElement& element, std::string_view localName,
                 std::string_view ownNs) const
    {
        return element.localName == localName && element.namespaceUri == ownNs;
    }
    bool isItem(const platform::XmlStreamElement& element) const
    {
        return element.localName == "item" && (dialect_ == Dialect::Rdf || element.namespaceUri.empty());
    }

    Dialect dialect_ = Dialect::Rss;
    int depth_ = 0;

    Field* capturing_ = nullptr;
    Field* alsoCapturing_ = nullptr;
    Take take_ = Take::First;
    int captureDepth_ = 0;
    std::string captured_;

    // Items written beside the channels belong to the last channel before
    // them; those before every channel to the first one. A channel in
    // another namespace owns its items in an RSS feed but is not read.
    bool sawChannel_ = false;
    bool lastChannelRead_ = false;
    NewsItemList beforeEveryChannel_;

    bool inChannel_ = false;
    std::string channelNs_;
    ChannelFields channel_;

    NewsItemList* itemDestination_ = nullptr;
    int itemDepth_ = 0;
    std::string itemNs_;
    ItemFields item_;
};

bool PlainFeedReader::startElement(const platform::XmlStreamElement& element)
{
    ++depth_;
    if (depth_ == 1)
        return startRoot(element);
    // Whatever lies inside a field is part of its text.
    if (capturing_)
        return true;
    if (depth_ == 2)
        startRootChild(element);
    else if (itemDestination_ && depth_ == itemDepth_ + 1)
        startItemField(element);
    else if (inChannel_ && depth_ == 3)
        startChannelChild(element);
    return true;
}

void PlainFeedReader::endElement()
{
    if (capturing_ && depth_ == captureDepth_)
        endCapture();
    else if (itemDestination_ && depth_ == itemDepth_)
        endItem();
    else if (inChannel_ && depth_ == 2)
        endChannel();
    --depth_;
}

bool PlainFeedReader::startRoot(const platform::XmlStreamElement& root)
{
    // The roots and sheets of Dialects.cpp. An RSS root in a namespace is
    // one of the sloppy variants only the sheet reads.
    if (root.prefix.empty() && root.localName == "rss" && root.namespaceUri.empty()) {
        dialect_ = Dialect::Rss;
        return isShippedStyleSheet(QStringLiteral("rss091.xsl"));
    }
    if (root.prefix == "rdf" && root.localName == "RDF") {
        dialect_ = Dialect::Rdf;
        return isShippedStyleSheet(QStringLiteral("rdf.xsl"));
    }
    return false;
}

void PlainFeedReader::startRootChild(const platform::XmlStreamElement& element)
{
    if (element.localName == "channel") {
        startChannel(element);
    } else if (element.localName == "item") {
        if (!sawChannel_)
            startItem(element, &beforeEveryChannel_);
        else if (lastChannelRead_)
            startItem(element, &items_);
    }
}

void PlainFeedReader::startChannel(const platform::XmlStreamElement& channel)
{
    const bool read = dialect_ == Dialect::Rdf || channel.namespaceUri.empty();
    if (!sawChannel_ && read) {
        for (clsNewsItem& item : beforeEveryChannel_)
            items_.push_back(std::move(item));
    }
    beforeEveryChannel_.clear();
    sawChannel_ = true;
    lastChannelRead_ = read;
    if (read) {
        inChannel_ = true;
        channelNs_ = channel.namespaceUri;
        channel_ = {};
    }
}

void PlainFeedReader::startChannelChild(const platform::XmlStreamElement& element)
{
    if (isItem(element)) {
        startItem(element, &items_);
    } else if (isNamed(element, "title", channelNs_)) {
        capture(channel_.title, Take::First);
    } else if (isNamed(element, "link", channelNs_)) {
        capture(channel_.link, Take::First);
    } else if (isNamed(element, "description", channelNs_)) {
        capture(channel_.description, Take::First);
    } else if (isNamed(element, "lastBuildDate", channelNs_)) {
        capture(channel_.built, Take::FirstWithWords);
    } else if (dialect_ == Dialect::Rss && isNamed(element, "pubDate", channelNs_)) {
        capture(channel_.published, Take::FirstWithWords);
    } else if (isNamed(element, "date", dcNs)) {
        capture(channel_.dated, Take::FirstWithWords);
    }
}

void PlainFeedReader::startItem(const platform::XmlStreamElement& item, NewsItemList* destination)
{
    if (!isItem(item))
        return;
    itemDestination_ = destination;
    itemDepth_ = depth_;
    itemNs_ = item.namespaceUri;
    item_ = {};
    if (dialect_ == Dialect::Rdf)
        item_.about = aboutOf(item);
}

void PlainFeedReader::startItemField(const platform::XmlStreamElement& element)
{
    if (isNamed(element, "title", itemNs_)) {
        capture(item_.title, Take::First);
    } else if (isNamed(element, "link", itemNs_)) {
        capture(item_.link, Take::First);
    } else if (isNamed(element, "description", itemNs_)) {
        capture(item_.description, Take::First);
    } else if (dialect_ == Dialect::Rss && isNamed(element, "guid", itemNs_)) {
        takeGuid(element);
    } else if (dialect_ == Dialect::Rss && isNamed(element, "encoded", contentNs)) {
        capture(item_.encoded, Take::First);
    } else if (isNamed(element, "date", dcNs)) {
        capture(item_.dated, Take::FirstWithWords);
    } else if (dialect_ == Dialect::Rss) {
        if (isNamed(element, "pubDate", itemNs_))
            capture(item_.published, Take::FirstWithWords);
        else if (isNamed(element, "enclosure", itemNs_))
            takeEnclosure(element, true);
        else if (isNamed(element, "content", mediaNs))
            takeEnclosure(element, false);
    } else if (isNamed(element, "date", headlinerNs)) {
        capture(item_.kept, Take::FirstWithWords);
    } else if (isNamed(element, "enclosure", headlinerNs)) {
        takeEnclosure(element, true);
    } else if (isNamed(element, "guid", headlinerNs)) {
        capture(item_.keptGuid, Take::First);
    }
}

// A guid is a permanent link unless it says otherwise; the first one names
// the item whatever it says.
void PlainFeedReader::takeGuid(const platform::XmlStreamElement& element)
{
    const bool permanent = element.attribute("isPermaLink") != std::optional<std::string_view>("false");
    Field* permalink = permanent ? &item_.permalink : nullptr;
    if (!item_.guid.taken)
        capture(item_.guid, Take::First, permalink);
    else if (permalink)
        capture(*permalink, Take::First);
}

// One without an address is left out; a media:content has no length.
void PlainFeedReader::takeEnclosure(const platform::XmlStreamElement& element, bool withLength)
{
    const auto value = [&](std::string_view name) {
        return normalisedText(platform::attributeValue(element.attribute(name).value_or("")));
    };
    NewsEnclosure enclosure{value("url"), value("type"), withLength ? value("length") : QString()};
    if (!enclosure.url.isEmpty())
        item_.enclosures.append(std::move(enclosure));
}

void PlainFeedReader::capture(Field& field, Take take, Field* alsoInto)
{
    if (field.taken)
        return;
    capturing_ = &field;
    alsoCapturing_ = alsoInto && !alsoInto->taken ? alsoInto : nullptr;
    take_ = take;
    captureDepth_ = depth_;
    captured_.clear();
}

void PlainFeedReader::endCapture()
{
    if (take_ == Take::First || hasWords(captured_)) {
        if (alsoCapturing_)
            *alsoCapturing_ = {captured_, true};
        capturing_->text = std::move(captured_);
        capturing_->taken = true;
    }
    captured_.clear();
    capturing_ = nullptr;
    alsoCapturing_ = nullptr;
}

void PlainFeedReader::endItem()
{
    clsNewsItem item;
    item.setTitle(normalisedText(item_.title.text));
    if (dialect_ == Dialect::Rss) {
        // RSS 2.0 items often have a guid and no link; feeds that publish
        // only the full text put it in content:encoded.
        QString link = normalisedText(item_.link.text);
        item.setURL(link.isEmpty() ? normalisedText(item_.permalink.text) : link);
        item.setGuid(normalisedText(item_.guid.text));
        const std::string& description = hasWords(item_.description.text) ? item_.description.text : item_.encoded.text;
        item.setDescription(platform::textFromUtf8(description));
    } else {
        item.setURL(normalisedText(item_.link.text));
        item.setDescription(platform::textFromUtf8(item_.description.text));
        const QString about = normalisedText(item_.about);
        item.setGuid(about.isEmpty() ? normalisedText(item_.keptGuid.text) : about);
    }
    // In order of preference, whatever the order in the feed.
    const Field& first = dialect_ == Dialect::Rss ? item_.published : item_.dated;
    const Field& second = dialect_ == Dialect::Rss ? item_.dated : item_.kept;
    if (first.taken || second.taken)
        item.setDate(normalisedText((first.taken ? first : second).text));
    item.setEnclosures(item_.enclosures);
    itemDestination_->push_back(std::move(item));
    itemDestination_ = nullptr;
}

void PlainFeedReader::endChannel()
{
    streamed::Channel channel;
    if (hasWords(channel_.title.text))
        channel.title = normalisedText(channel_.title.text);
    if (hasWords(channel_.link.text))
        channel.link = normalisedText(channel_.link.text);
    if (hasWords(channel_.description.text))
        channel.description = platform::textFromUtf8(channel_.description.text);
    // In order of preference, whatever the order in the feed.
    for (const Field* date : {&channel_.built, &channel_.published, &channel_.dated}) {
        if (date->taken) {
            channel.date = normalisedText(date->text);
            break;
        }
    }
    channels_.push_back(std::move(channel));
    inChannel_ = false;
}

// Hands the document to the reader of its root's dialect.
class FeedByRoot final : public platform::XmlStreamHandler {
public:
    bool startElement(const platform::XmlStreamElement& element) override
    {
        if (!chosen_)
            chosen_ = element.localName == "feed" ? static_cast<streamed::FeedReader*>(&atom_) : &plain_;
        return chosen_->startElement(element);
    }
    void endElement() override { chosen_->endElement(); }
    void text(std::string_view utf8) override
    {
        if (chosen_)
            chosen_->text(utf8);
    }

    // Only once the root has been met.
    streamed::FeedReader& chosen() { return *chosen_; }

private:
    PlainFeedReader plain_;
    AtomFeedReader atom_;
    streamed::FeedReader* chosen_ = nullptr;
};

} // namespace

PlainFeedRead readPlainFeed(const QByteArray& bytes, const QString& sLocation, std::int32_t lChannelIndex,
                            clsNewsChannel& channel)
{
    FeedByRoot reader;
    if (!platform::streamUntrustedXml(bytes, reader))
        return PlainFeedRead::NotPlain;
    if (reader.chosen().channels().empty())
        return PlainFeedRead::NoChannel;
    streamed::takeFeed(reader.chosen(), sLocation, lChannelIndex, channel);
    return PlainFeedRead::Read;
}

} // namespace model
