// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/NewsPrinting.h"

#include "cli/Output.h"
#include "model/clsNewsChannel.h"

namespace cli {
namespace {

// The address, then the type and the length where the feed gave them (a
// length that is no number of bytes is left to --json).
QString enclosureLine(const model::NewsEnclosure& enclosure)
{
    // Example: url "a.mp3", type "audio/mpeg" and length "1234" give "a.mp3 audio/mpeg (1234
    // bytes)". A length that fails toULongLong, such as "" or "unknown", is left off.
    QString line = enclosure.url;
    if (!enclosure.type.isEmpty())
        line += QLatin1Char(' ') + enclosure.type;
    bool isNumber = false;
    enclosure.length.toULongLong(&isNumber);
    if (isNumber)
        line += QStringLiteral(" (%1 bytes)").arg(enclosure.length);
    return line;
}

} // namespace

// Writes one object as the value of whatever key or array position comes before it. The items
// array holds one object per item, each with its own enclosures array. Every begin is closed at
// the two end calls below, and the members come out in the order written here.
void writeChannelJson(JsonStream& json, const model::clsNewsChannel& channel)
{
    json.beginObject()
        .member("index", channel.Index())
        .member("path", channel.Path())
        .member("location", channel.Location())
        .member("title", channel.Title())
        .member("link", channel.Link())
        .member("description", channel.Description())
        .member("changeDate", channel.ChangeDate())
        .key("items")
        .beginArray();
    for (const model::clsNewsItem& item : channel) {
        json.beginObject()
            .member("index", item.Index())
            .member("path", item.Path())
            .member("title", item.Title())
            .member("url", item.URL())
            .member("description", item.Description())
            .member("date", item.Date())
            .key("enclosures")
            .beginArray();
        for (const model::NewsEnclosure& enclosure : item.Enclosures()) {
            // The length is written as the string the feed gave, so values that are not numbers
            // still reach the JSON output.
            json.beginObject()
                .member("url", enclosure.url)
                .member("type", enclosure.type)
                .member("length", enclosure.length)
                .endObject();
        }
        json.endArray().endObject();
    }
    json.endArray().endObject();
}

// "location" is added only for a non-null string: a null QString leaves the key out, while an
// empty one still writes "location":"". The members then follow in a fixed order: number,
// description, source.
JsonObject failureJson(const FailureRecord& failure, const QString& location)
{
    JsonObject object;
    if (!location.isNull())
        object.add(QStringLiteral("location"), location);
    return object.add(QStringLiteral("number"), failure.number)
        .add(QStringLiteral("description"), failure.description)
        .add(QStringLiteral("source"), failure.source);
}

// The channel's own four fields are always printed, even when empty. An item's URL and date are
// printed only when they are non-empty.
void printChannelOutline(const model::clsNewsChannel& channel)
{
    QString text = QStringLiteral("%1 %2\n").arg(channel.Path(), channel.Title());
    text += QStringLiteral("    location:    %1\n").arg(channel.Location());
    text += QStringLiteral("    link:        %1\n").arg(channel.Link());
    text += QStringLiteral("    changed:     %1\n").arg(channel.ChangeDate());
    text += QStringLiteral("    description: %1\n").arg(channel.Description());
    for (const model::clsNewsItem& item : channel) {
        text += QStringLiteral("    %1 %2\n").arg(item.Path(), item.Title());
        if (!item.URL().isEmpty())
            text += QStringLiteral("        %1\n").arg(item.URL());
        if (!item.Date().isEmpty())
            text += QStringLiteral("        date: %1\n").arg(item.Date());
        for (const model::NewsEnclosure& enclosure : item.Enclosures())
            text += QStringLiteral("        file: %1\n").arg(enclosureLine(enclosure));
    }
    // The whole outline goes out in one write.
    writeOut(text);
}

} // namespace cli
