#include "cli/NewsPrinting.h"

#include "cli/Output.h"
#include "model/clsNewsChannel.h"

namespace cli {

JsonObject channelJson(const model::clsNewsChannel& channel)
{
    QList<JsonObject> items;
    for (const model::clsNewsItem& item : channel) {
        items.append(JsonObject()
                         .add(QStringLiteral("index"), item.Index())
                         .add(QStringLiteral("path"), item.Path())
                         .add(QStringLiteral("title"), item.Title())
                         .add(QStringLiteral("url"), item.URL())
                         .add(QStringLiteral("description"), item.Description()));
    }
    return JsonObject()
        .add(QStringLiteral("index"), channel.Index())
        .add(QStringLiteral("path"), channel.Path())
        .add(QStringLiteral("location"), channel.Location())
        .add(QStringLiteral("title"), channel.Title())
        .add(QStringLiteral("link"), channel.Link())
        .add(QStringLiteral("description"), channel.Description())
        .add(QStringLiteral("changeDate"), channel.ChangeDate())
        .add(QStringLiteral("items"), items);
}

JsonObject failureJson(const FailureRecord& failure, const QString& location)
{
    JsonObject object;
    if (!location.isNull())
        object.add(QStringLiteral("location"), location);
    return object.add(QStringLiteral("number"), failure.number)
        .add(QStringLiteral("description"), failure.description)
        .add(QStringLiteral("source"), failure.source);
}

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
    }
    writeOut(text);
}

} // namespace cli
