#include "cli/NewsReport.h"

#include "cli/Output.h"
#include "model/clsNews.h"


namespace cli {

void printNews(const model::clsNews& news, bool ok, const QList<LocationFailure>& failures, bool json)
{
    if (!json) {
        for (const auto& channel : news.Channels())
            printChannelOutline(*channel);
        return;
    }
    QList<JsonObject> channels;
    for (const auto& channel : news.Channels())
        channels.append(channelJson(*channel));
    QList<JsonObject> errors;
    for (const LocationFailure& failure : failures)
        errors.append(failureJson(failure.record, failure.location));
    writeJson(JsonObject()
                  .add(QStringLiteral("ok"), ok)
                  .add(QStringLiteral("channels"), channels)
                  .add(QStringLiteral("errors"), errors));
}

} // namespace cli
