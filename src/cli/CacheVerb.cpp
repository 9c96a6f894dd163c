// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/NewsFind.h"
#include "cli/NewsReport.h"
#include "cli/Output.h"
#include "cli/VerbArguments.h"
#include "cli/Verbs.h"
#include "model/clsNews.h"

namespace cli {

// Takes exactly one word, the cache file's path, and --find takes a value. Anything else is a
// usage error naming the verb.
int runCacheVerb(const QStringList& arguments)
{
    const QString find = QStringLiteral("--find");
    const auto parsed = parseVerbArguments(arguments, {find});
    if (!parsed || parsed->words.size() != 1)
        return usageError(QStringLiteral("cache"));
    const QString& path = parsed->words.first();

    model::clsNews news;
    const bool loaded = news.LoadFromCache(path);
    QList<LocationFailure> failures;
    // A failed load is kept for the report and is also described on standard error.
    if (!loaded) {
        failures.append({path, {news.LastErrNumber(), news.LastErrDescription(), news.LastErrSource()}});
        writeErr(news.LastErrDescription() + QLatin1Char('\n'));
    }
    // The filter runs only on loaded news. printNews still runs after a failure, so the report
    // carries it. The status is Failure even though output was printed.
    if (loaded && parsed->options.contains(find))
        keepFound(news, parsed->options.value(find));
    printNews(news, loaded, failures, parsed->json);
    return loaded ? Success : Failure;
}

} // namespace cli
