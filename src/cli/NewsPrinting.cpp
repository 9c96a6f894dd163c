#include "cli/NewsPrinting.h"

#include "cli/Output.h"
#include "model/clsNewsChannel.h"

namespace cli {

QJsonObject channelJson(const model::clsNewsChannel& channel)
{
    QJsonArray items;
    for (const model::clsNewsItem& item : channel) {
        items.append(QJsonObject{
            {QStringLiteral("index"), item.Index()},
            {QStringLiteral("path"), item.Path()},
            {QStringLiteral("title"), item.Title()},
            {QStringLiteral("url"), item.URL()},
            {QStringLiteral("description"), item.Description()},
        });
    }
    return QJsonObject{
        {QStringLiteral("index"), channel.Index()},
        {QStringLiteral("path"), channel.Path()},
        {QStringLiteral("location"), channel.Location()},
        {QStringLiteral("title"), channel.Title()},
        {QStringLiteral("link"), channel.Link()},
        {QStringLiteral("description"), channel.Description()},
        {QStringLiteral("changeDate"), channel.ChangeDate()},
        {QStringLiteral("items"), items},
    };
}

QJsonObject failureJson(const FailureRecord& failure, const QString& location)
{
    QJsonObject object{
        {QStringLiteral("number"), failure.number},
        {QStringLiteral("description"), failure.description},
        {QStringLiteral("source"), failure.source},
    };
    if (!location.isNull())
        object.insert(QStringLiteral("location"), location);
    return object;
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
