#include "cli/NewsReport.h"

#include "cli/Output.h"
#include "model/clsNews.h"

#include <QJsonArray>

namespace cli {

void printNews(const model::clsNews& news, bool ok, const QList<LocationFailure>& failures, bool json)
{
    if (!json) {
        for (const auto& channel : news.Channels())
            printChannelOutline(*channel);
        return;
    }
    QJsonArray channels;
    for (const auto& channel : news.Channels())
        channels.append(channelJson(*channel));
    QJsonArray errors;
    for (const LocationFailure& failure : failures)
        errors.append(failureJson(failure.record, failure.location));
    writeJson({{QStringLiteral("ok"), ok},
               {QStringLiteral("channels"), channels},
               {QStringLiteral("errors"), errors}});
}

} // namespace cli
