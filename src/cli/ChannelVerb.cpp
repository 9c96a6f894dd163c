// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/NewsPrinting.h"
#include "cli/Output.h"
#include "cli/VerbArguments.h"
#include "cli/Verbs.h"
#include "model/NewsError.h"
#include "model/clsNewsChannel.h"

namespace cli {
namespace {

// With --json, one object {"ok":false,"error":{…}} goes out through writeJson. Otherwise three
// lines go to standard error. The number fills %1, and source and description fill %2 and %3, so
// number 5 gives "error 5 (SOURCE)" followed by the description.
void reportFailure(bool json, const FailureRecord& failure)
{
    if (json) {
        writeJson(JsonObject().add(QStringLiteral("ok"), false).add(QStringLiteral("error"), failureJson(failure)));
    } else {
        writeErr(QStringLiteral("error %1 (%2)\n%3\n")
                     .arg(failure.number)
                     .arg(failure.source, failure.description));
    }
}

} // namespace

int runChannelVerb(const QStringList& arguments)
{
    // Exactly one location is accepted, and the json flag is allowed.
    const auto parsed = parseVerbArguments(arguments);
    if (!parsed || parsed->words.size() != 1)
        return usageError(QStringLiteral("channel"));
    const QString& location = parsed->words.first();

    model::clsNewsChannel channel;
    bool loaded = false;
    // A NewsError from Load is reported with its number, description and source. A plain false
    // means the feed was read but held no channel, which is handled below.
    try {
        loaded = channel.Load(location, 1);
    } catch (const model::NewsError& error) {
        reportFailure(parsed->json, {error.number(), error.description(), error.source()});
        return Failure;
    }
    if (!loaded) {
        // This answer has no error object because no error record exists, only ok false.
        if (parsed->json)
            writeJson(JsonObject().add(QStringLiteral("ok"), false));
        else
            writeErr(QStringLiteral("%1: the feed holds no channel\n").arg(location));
        return Failure;
    }
    if (parsed->json) {
        // The channel is streamed as the value of the "channel" key, so the whole document is
        // never built in memory. endLine then writes the newline and flushes.
        JsonStream out(stdout);
        out.beginObject().member("ok", true).key("channel");
        writeChannelJson(out, channel);
        out.endObject().endLine();
    } else {
        printChannelOutline(channel);
    }
    return Success;
}

} // namespace cli
