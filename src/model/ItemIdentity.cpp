#include "model/ItemIdentity.h"

#include "model/clsNewsItem.h"

namespace model {

QString itemIdentity(const clsNewsItem& item, const QString& channelLocation)
{
    const QString link = item.URL().trimmed();
    if (!link.isEmpty())
        return link;
    return channelLocation + QLatin1Char('\n') + item.Title().trimmed();
}

} // namespace model
