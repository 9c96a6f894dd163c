#include "reader/RefreshRule.h"

bool isDownloadDue(const QDateTime& lastDownload, std::int32_t refreshNewsMin, const QDateTime& now)
{
    if (!lastDownload.isValid())
        return true;
    return lastDownload.addSecs(std::int64_t(refreshNewsMin) * 60) < now;
}
