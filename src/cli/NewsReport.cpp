// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/NewsReport.h"

#include "cli/Output.h"
#include "model/clsNews.h"


namespace cli {

// Both output modes walk the channels in the order news.Channels() returns them.
void printNews(const model::clsNews& news, bool ok, const QList<LocationFailure>& failures, bool json)
{
    // In the outline case ok and failures are not used; only the channels are printed.
    if (!json) {
        for (const auto& channel : news.Channels())
            printChannelOutline(*channel);
        return;
    }
    JsonStream out(stdout);
    // Members go out in the order ok, channels, errors, and each channel is streamed straight into
    // the open channels array by writeChannelJson.
    out.beginObject().member("ok", ok).key("channels").beginArray();
    for (const auto& channel : news.Channels())
        writeChannelJson(out, *channel);
    out.endArray().key("errors").beginArray();
    for (const LocationFailure& failure : failures)
        out.value(failureJson(failure.record, failure.location));
    out.endArray().endObject().endLine();
}

} // namespace cli
