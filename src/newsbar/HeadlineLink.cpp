#include "newsbar/HeadlineLink.h"

std::optional<QUrl> webAddressOf(const QString& link)
{
    const QUrl url(link.trimmed());
    if (!url.isValid() || url.host().isEmpty())
        return std::nullopt;
    const QString scheme = url.scheme();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    return url;
}
