// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/clsNewsChannel.h"

#include "model/CacheValidators.h"
#include "model/CancelFlag.h"
#include "model/Dialects.h"
#include "model/FeedWait.h"
#include "model/GeneralDate.h"
#include "model/Namespaces.h"
#include "model/NewsError.h"
#include "model/PlainFeeds.h"
#include "model/WebPageAnswer.h"
#include "model/XmlFields.h"
#include "platform/DocumentFetch.h"
#include "platform/FeedRepair.h"
#include "platform/XmlText.h"
#include "platform/XmlDocument.h"

namespace model {
namespace {

const QString loadSource = QStringLiteral("NewsChannel.Load");

// "Failed to load document" or "Failed to parse document", then the parser's
// URL, reason and source text.
NewsError parseFailure(const QString& headline, const platform::XmlParseError& error)
{
    return NewsError(error.errorCode,
                     headline + crlf + error.url + crlf + crlf + error.reason + crlf + error.srcText,
                     loadSource);
}

NewsError modelFailure(const QString& headline, const QString& sLocation)
{
    return NewsError(newserr::ModelFailure, headline + crlf + sLocation, loadSource);
}

void checkLocation(const QString& sLocation)
{
    // Such a channel could be shown but never written to the day file.
    if (platform::withXmlCharactersOnly(sLocation) != sLocation)
        throw modelFailure(QStringLiteral("The location holds control characters or other characters an XML "
                                          "file cannot keep."),
                           sLocation);
}

} // namespace

// Clearing gbCancel first means a Cancel made before this call does not stop it; only one made
// during the wait does. The location is checked before any transfer starts, so a location an XML
// file cannot keep throws without touching the network.
bool clsNewsChannel::Load(const QString& sLocation, std::int32_t lChannelIndex, platform::XmlNode oNode)
{
    gbCancel.clear();
    checkLocation(sLocation);
    // A given root is normalised and parsed at once: no fetch, no repair, no one-pass plain
    // reading, and the validators stay as they were.
    if (!oNode.isNull())
        return normaliseAndParse(oNode, sLocation, lChannelIndex);

    platform::DocumentFetch fetch;
    // A transfer that could not even start is reported like a stopped one, as an empty document.
    if (!fetch.start(sLocation))
        throw modelFailure(QStringLiteral("The document is empty."), sLocation);
    return loadFromFetch(fetch, sLocation, lChannelIndex);
}

bool clsNewsChannel::LoadFetched(platform::DocumentFetch& fetch, const QString& sLocation,
                                 std::int32_t lChannelIndex)
{
    // The caller may have started this transfer long before, so the cancel flag is cleared only
    // now, at this channel's turn.
    gbCancel.clear();
    checkLocation(sLocation);
    return loadFromFetch(fetch, sLocation, lChannelIndex);
}

bool clsNewsChannel::loadFromFetch(platform::DocumentFetch& fetch, const QString& sLocation,
                                   std::int32_t lChannelIndex)
{
    // A fetch the user stopped brings nothing, hence the empty-document
    // error, not a load failure.
    if (!waitForFetch(fetch))
        throw modelFailure(QStringLiteral("The document is empty."), sLocation);
    // Transfer failures are checked before the 304 test, so a failed download is never taken for
    // an unchanged feed.
    if (fetch.error().errorCode != 0)
        throw parseFailure(QStringLiteral("Failed to load document"), fetch.error());
    // On 304 nothing is parsed: fields and items stay as they were, only the answer's validators
    // are kept, and False tells the caller to use NotModified().
    if (fetch.notModified()) {
        notModified_ = true;
        validators_ = fetch.answeredValidators();
        return false;
    }
    // A web page served in place of a feed gets its own error, naming the answer's URL, or the
    // location when the fetch reports none.
    if (isWebPageAnswer(fetch.bytes(), fetch.contentType()))
        throw webPageFailure(fetch.bytes(), sLocation, fetch.url().isEmpty() ? sLocation : fetch.url());
    // Shares the fetch's buffer; only a feed with a mistake to forgive is copied.
    QByteArray bytes = fetch.bytes();
    // Mistakes are repaired on the bytes before any parser sees them.
    platform::repairFeedMistakes(bytes);
    // The validators are taken only after a successful read, so a channel that read nothing never
    // carries the validators of an answer it did not use.
    if (!LoadFromBytes(bytes, sLocation, lChannelIndex, fetch.url()))
        return false;
    validators_ = fetch.answeredValidators();
    return true;
}

bool clsNewsChannel::LoadFromBytes(const QByteArray& bytes, const QString& sLocation, std::int32_t lChannelIndex,
                                   const QString& sUrl)
{
    // The one-pass reader decides the route: NoChannel ends with False at once, and only NotPlain
    // goes on to the style sheet.
    switch (readPlainFeed(bytes, sLocation, lChannelIndex, *this)) {
    case PlainFeedRead::Read:
        return true;
    case PlainFeedRead::NoChannel:
        return false;
    case PlainFeedRead::NotPlain:
        break;
    }
    return LoadThroughStyleSheet(bytes, sLocation, lChannelIndex, sUrl);
}

bool clsNewsChannel::LoadThroughStyleSheet(const QByteArray& bytes, const QString& sLocation,
                                           std::int32_t lChannelIndex, const QString& sUrl)
{
    // The normalised tree is declared outside the block so it outlives the fetched tree, which is
    // freed at the closing brace.
    platform::XmlDocument normalised;
    {
        platform::XmlDocument fetched;
        // The fetched URL names the bytes in parse errors; the location does when there is none.
        fetched.loadXml(bytes, sUrl.isEmpty() ? sLocation : sUrl);
        if (fetched.parseError().errorCode != 0)
            throw parseFailure(QStringLiteral("Failed to load document"), fetched.parseError());
        const platform::XmlNode root = fetched.documentElement();
        if (root.isNull())
            throw modelFailure(QStringLiteral("The document is empty."), sLocation);
        // Failures of the normalisation show up in the normalised document's parse error, which
        // parseNormalised checks.
        normaliseFeed(root, normalised);
    }
    // The feed's tree is gone by now: a large feed never has it, its
    // normalised tree and its items in memory all at once.
    return parseNormalised(normalised, sLocation, lChannelIndex);
}

bool clsNewsChannel::normaliseAndParse(const platform::XmlNode& root, const QString& sLocation,
                                       std::int32_t lChannelIndex)
{
    platform::XmlDocument normalised;
    normaliseFeed(root, normalised);
    return parseNormalised(normalised, sLocation, lChannelIndex);
}

bool clsNewsChannel::parseNormalised(const platform::XmlDocument& normalised, const QString& sLocation,
                                     std::int32_t lChannelIndex)
{
    if (normalised.parseError().errorCode != 0)
        throw parseFailure(QStringLiteral("Failed to parse document"), normalised.parseError());
    const platform::XmlNode normalisedRoot = normalised.documentElement();
    if (normalisedRoot.isNull())
        throw modelFailure(QStringLiteral("The document does not contain any channels."), sLocation);

    // Only the last channel element decides the result. With two of them, where the first parses
    // and the second fails, the result is False, yet the first one's items stay appended. No
    // channel element at all gives False without an error.
    bool parsed = false;
    for (const platform::XmlNode& channel : normalisedRoot.selectNodes(QStringLiteral("channel")))
        parsed = ParseChannel(channel, sLocation, lChannelIndex);
    return parsed;
}

bool clsNewsChannel::ParseChannel(platform::XmlNode oNode, const QString& sLocation,
                                  std::int32_t lChannelIndex)
{
    // A null element returns False before the object is touched.
    if (oNode.isNull())
        return false;
    try {
        // The element itself is changed, in the document it belongs to.
        platform::XmlDocument* document = oNode.ownerDocument();

        // The channel is known by the location it was loaded from, whatever
        // the feed declared about itself.
        platform::XmlNode about = oNode.attributeNode(QStringLiteral("rdf:about"));
        // The rdf:about attribute is created when it is missing and always overwritten with
        // sLocation, so location_ below ends up equal to sLocation.
        if (about.isNull())
            about = oNode.setAttributeNode(document->createAttribute(QStringLiteral("rdf:about"), ns::rdf));
        about.setText(sLocation);

        platform::XmlNode date = oNode.selectSingleNode(QStringLiteral("lastBuildDate"));
        if (date.isNull()) {
            date = oNode.insertBefore(document->createElement(QStringLiteral("lastBuildDate"), ns::rss090),
                                      oNode.selectSingleNode(QStringLiteral("title")));
        }
        // An empty date is filled with the present time, so changeDate_ is never empty after this.
        if (date.text().isEmpty())
            date.setText(presentDateText());

        readChildText(oNode, QStringLiteral("title"), title_);
        readChildText(oNode, QStringLiteral("link"), link_);
        readChildText(oNode, QStringLiteral("lastBuildDate"), changeDate_);
        readChildText(oNode, QStringLiteral("description"), description_);
        location_ = about.text();
        // The index is set before the items are added because AddNewsItem numbers each item with
        // index_.
        index_ = lChannelIndex;

        // Items are appended after those already held: a channel holding 3 items that parses 2
        // more numbers them 4 and 5.
        for (const platform::XmlNode& item : oNode.selectNodes(QStringLiteral("item")))
            AddNewsItem(item);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Items carry the channel number in their paths, so they must follow the channel. Otherwise an
// item's Path would still give the old number.
void clsNewsChannel::Renumber(std::int32_t lChannelIndex)
{
    index_ = lChannelIndex;
    for (clsNewsItem& item : items_)
        item.setChannelIndex(lChannelIndex);
}

QString clsNewsChannel::Path() const
{
    // Index 7 gives "7/".
    return QString::number(index_) + QLatin1Char('/');
}

bool clsNewsChannel::AddNewsItem(const platform::XmlNode& oNode)
{
    clsNewsItem item;
    // The item number is taken before the push, so the first item is 1.
    item.ParseItem(oNode, index_, Count() + 1);
    items_.push_back(std::move(item));
    return true;
}

void clsNewsChannel::Serialize(platform::XmlDocument& oXML) const
{
    platform::XmlNode channel = oXML.createElement(QStringLiteral("channel"), ns::rss090);
    platform::XmlNode about = oXML.createAttribute(QStringLiteral("rdf:about"), ns::rdf);
    about.setText(location_);
    channel.setAttributeNode(about);
    // The validators are written right after rdf:about, so the day file keeps them for the next
    // download.
    writeValidators(channel, validators_);
    appendRssElement(channel, QStringLiteral("lastBuildDate"), changeDate_);
    appendRssElement(channel, QStringLiteral("title"), title_);
    appendRssElement(channel, QStringLiteral("link"), link_);
    appendRssElement(channel, QStringLiteral("description"), description_);
    // The document element must already exist, as clsNews::Serialize makes it. Items go inside the
    // channel node, after its own fields.
    oXML.documentElement().appendChild(channel);
    for (const clsNewsItem& item : items_)
        item.Serialize(channel);
}

} // namespace model
