// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/LocationLoading.h"
#include "cli/Output.h"
#include "cli/VerbArguments.h"
#include "cli/Verbs.h"
#include "model/OpmlExport.h"
#include "model/clsNews.h"

namespace cli {

// Loads the locations only for their channels' titles: the document lists
// every location whether or not it loaded, so a failure (reported on
// standard error) does not fail the verb.
int runOpmlVerb(const QStringList& arguments)
{
    const auto parsed = parseVerbArguments(arguments);
    if (!parsed || parsed->json || parsed->words.isEmpty())
        return usageError(QStringLiteral("opml"));

    auto locations = std::make_shared<model::LocationCollection>();
    addLocations(*locations, parsed->words);
    model::clsNews news;
    news.setLocations(locations);
    loadAllReporting(news);
    writeXmlDocument(model::opmlDocument(model::opmlFeedsOf(news)));
    return Success;
}

} // namespace cli
