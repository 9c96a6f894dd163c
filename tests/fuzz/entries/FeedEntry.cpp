// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzCheck.h"
#include "TargetEntries.h"
#include "model/NewsError.h"
#include "model/PlainFeeds.h"
#include "model/clsNewsChannel.h"
#include "support/ChannelDifference.h"

#include <QByteArray>

#include <optional>

namespace fuzzentry {
namespace {

const QString feedLocation = QStringLiteral("http://feed.example.com/fuzz.xml");

// Every line break is CR LF and no NUL is left, whatever the parser wrote.
bool recordedAsDescribed(const QString& description)
{
    for (qsizetype i = 0; i < description.size(); ++i) {
        const QChar c = description.at(i);
        if (c == QChar(0))
            return false;
        if (c == u'\r' && (i + 1 == description.size() || description.at(i + 1) != u'\n'))
            return false;
        if (c == u'\n' && (i == 0 || description.at(i - 1) != u'\r'))
            return false;
    }
    return true;
}

// What the style sheet's route gives for the bytes: a channel, or nothing
// when it finds none or fails.
std::optional<model::clsNewsChannel> throughStyleSheet(const QByteArray& bytes)
{
    model::clsNewsChannel channel;
    try {
        if (channel.LoadThroughStyleSheet(bytes, feedLocation, 1))
            return channel;
    } catch (const model::NewsError&) {
    }
    return std::nullopt;
}

// A feed read in one pass must hold what its style sheet gives: the same
// channel, or no channel where the sheet finds none.
void expectSameAsStyleSheet(const QByteArray& bytes, model::PlainFeedRead read,
                            const model::clsNewsChannel& readPlainly)
{
    const std::optional<model::clsNewsChannel> sheet = throughStyleSheet(bytes);
    if (read == model::PlainFeedRead::NoChannel) {
        expect(!sheet, "a feed without channels has none through its style sheet either");
        return;
    }
    expect(sheet.has_value(), "the style sheet also finds a channel");
    expect(testsupport::channelDifference(readPlainly, *sheet).isEmpty(),
           "a feed read in one pass holds what its style sheet gives");
}

// Loads through the general route; true when a channel loaded. A load error
// must be the one failure Load reports; anything else escapes and is a finding.
bool loadedThroughLoad(const QByteArray& bytes, model::clsNewsChannel& channel)
{
    try {
        return channel.LoadFromBytes(bytes, feedLocation, 1);
    } catch (const model::NewsError& error) {
        expect(error.number() != 0 && !error.description().isEmpty(), "a load error says what failed");
        expect(recordedAsDescribed(error.description()),
               "an error description has CR LF line breaks and no NUL");
        return false;
    }
}

} // namespace

void feedLoad(const std::uint8_t* data, std::size_t size)
{
    const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data),
                                               static_cast<qsizetype>(size));
    model::clsNewsChannel channel;
    const model::PlainFeedRead read = model::readPlainFeed(bytes, feedLocation, 1, channel);
    if (read != model::PlainFeedRead::NotPlain)
        expectSameAsStyleSheet(bytes, read, channel);
    const bool loaded = read == model::PlainFeedRead::NotPlain ? loadedThroughLoad(bytes, channel)
                                                               : read == model::PlainFeedRead::Read;
    if (!loaded)
        return;
    expect(channel.Location() == feedLocation, "a channel is known by its location");
    expect(channel.Index() == 1, "a channel keeps its number");
    std::int32_t number = 0;
    for (const model::clsNewsItem& item : channel)
        expect(item.Path() == channel.Path() + QString::number(++number), "items are numbered in order");
}

} // namespace fuzzentry
