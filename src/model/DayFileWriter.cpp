// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/DayFileWriter.h"

#include "model/Namespaces.h"
#include "platform/XmlOutput.h"

#include <string>
#include <string_view>

namespace model {
namespace {

// The namespace declarations as Serialize's document ends up with them once
// redundant ones are dropped: rdf on the root, RSS 0.90 as each channel's
// default, ours on the channel when its validators need it and otherwise on
// each of the item's elements of our own.
void writeRootStart(platform::XmlOutput& out)
{
    out.markup("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rdf:RDF xmlns:rdf=\"");
    out.markup(ns::rdfName);
    out.markup("\"");
}

void writeChannelStart(platform::XmlOutput& out)
{
    out.markup("  <channel xmlns=\"");
    out.markup(ns::rss090Name);
    out.markup("\"");
}

// Passed on as the declarations of the item's elements of our own.
const std::string& ourNamespace()
{
    static const std::string declaration = std::string(" xmlns:hl=\"") + ns::headlinerName + "\"";
    return declaration;
}

constexpr std::string_view channelIndent = "    ";
constexpr std::string_view itemIndent = "      ";

void writeAttribute(platform::XmlOutput& out, std::string_view name, const QString& value)
{
    if (value.isEmpty())
        return;
    out.markup(" ");
    out.markup(name);
    out.markup("=\"");
    out.attributeValue(value);
    out.markup("\"");
}

void writeItemExtras(platform::XmlOutput& out, const clsNewsItem& item, std::string_view declarations)
{
    if (!item.Guid().isEmpty())
        out.textElement(itemIndent, "hl:guid", item.Guid(), declarations);
    if (!item.Date().isEmpty())
        out.textElement(itemIndent, "hl:date", item.Date(), declarations);
    for (const NewsEnclosure& enclosure : item.Enclosures()) {
        out.markup(itemIndent);
        out.markup("<hl:enclosure");
        out.markup(declarations);
        writeAttribute(out, "url", enclosure.url);
        writeAttribute(out, "type", enclosure.type);
        writeAttribute(out, "length", enclosure.length);
        out.markup("/>\n");
    }
}

void writeItem(platform::XmlOutput& out, const clsNewsItem& item, std::string_view declarations)
{
    out.markup("    <item>\n");
    out.textElement(itemIndent, "title", item.Title());
    // Twice on purpose: readers of the first format expect two link elements.
    out.textElement(itemIndent, "link", item.URL());
    out.textElement(itemIndent, "link", item.URL());
    out.textElement(itemIndent, "description", item.Description());
    writeItemExtras(out, item, declarations);
    out.markup("    </item>\n");
}

void writeChannel(platform::XmlOutput& out, const clsNewsChannel& channel)
{
    const platform::HttpValidators& validators = channel.Validators();
    const bool declaresOurs = !validators.isEmpty();
    writeChannelStart(out);
    if (declaresOurs)
        out.markup(ourNamespace());
    writeAttribute(out, "rdf:about", channel.Location());
    writeAttribute(out, "hl:etag", validators.etag);
    writeAttribute(out, "hl:lastModified", validators.lastModified);
    out.markup(">\n");
    out.textElement(channelIndent, "lastBuildDate", channel.ChangeDate());
    out.textElement(channelIndent, "title", channel.Title());
    out.textElement(channelIndent, "link", channel.Link());
    out.textElement(channelIndent, "description", channel.Description());
    const std::string_view itemDeclarations = declaresOurs ? std::string_view() : std::string_view(ourNamespace());
    for (const clsNewsItem& item : channel)
        writeItem(out, item, itemDeclarations);
    out.markup("  </channel>\n");
}

} // namespace

bool writeDayFile(const ChannelCollection& channels, QIODevice& device)
{
    platform::XmlOutput out(device);
    writeRootStart(out);
    if (channels.count() == 0) {
        out.markup("/>\n");
        return out.finish();
    }
    out.markup(">\n");
    for (const auto& channel : channels)
        writeChannel(out, *channel);
    out.markup("</rdf:RDF>\n");
    return out.finish();
}

} // namespace model
