// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/LocationLoading.h"
#include "cli/NewsReport.h"
#include "cli/Output.h"
#include "cli/VerbArguments.h"
#include "cli/Verbs.h"
#include "model/OpmlImport.h"
#include "model/clsNews.h"

#include <optional>

namespace cli {
namespace {

const QString cacheOption = QStringLiteral("--cache");
const QString ocsOption = QStringLiteral("--ocs");
const QString opmlOption = QStringLiteral("--opml");

QString skipNote(const model::OpmlSkippedAddress& skipped)
{
    return skipped.reason == model::OpmlSkipReason::Duplicate
               ? QStringLiteral("%1: skipped, already in the list\n").arg(skipped.address)
               : QStringLiteral("%1: skipped, not an http or https address\n").arg(skipped.address);
}

// Adds the feed addresses of the OPML file to `locations`, telling on
// standard error what was skipped. A file that is not OPML adds nothing and
// comes back as the failure to report.
std::optional<LocationFailure> addFromOpml(const QString& path, model::LocationCollection& locations)
{
    QStringList held;
    for (const QString& location : locations)
        held.append(location);
    const model::OpmlImport imported = model::importOpmlFile(path, held);
    if (!imported.ok) {
        writeErr(imported.errorDescription + QLatin1Char('\n'));
        return LocationFailure{path, {imported.errorNumber, imported.errorDescription,
                                      model::OpmlImport::ErrorSource}};
    }
    QString notes;
    for (const model::OpmlSkippedAddress& skipped : imported.skipped)
        notes += skipNote(skipped);
    writeErr(notes + QStringLiteral("%1: %2\n").arg(path, imported.summary()));
    for (const QString& location : imported.added)
        locations.add(location, location);
    return std::nullopt;
}

// Writes the file the option names, if it was given; false (and said on
// standard error) when it could not be written.
bool saveIfAsked(model::clsNews& news, const QHash<QString, QString>& options, const QString& option,
                 std::int32_t format)
{
    if (!options.contains(option))
        return true;
    const QString path = options.value(option);
    if (news.TrySave(path, format))
        return true;
    writeErr(QStringLiteral("%1: cannot write the file\n").arg(path));
    return false;
}

} // namespace

int runFetchVerb(const QStringList& arguments)
{
    const auto parsed = parseVerbArguments(arguments, {cacheOption, ocsOption, opmlOption});
    if (!parsed || (parsed->words.isEmpty() && !parsed->options.contains(opmlOption)))
        return usageError(QStringLiteral("fetch"));

    auto locations = std::make_shared<model::LocationCollection>();
    addLocations(*locations, parsed->words);
    model::clsNews news;
    if (parsed->options.contains(opmlOption)) {
        if (const auto failure = addFromOpml(parsed->options.value(opmlOption), *locations)) {
            printNews(news, false, {*failure}, parsed->json);
            return Failure;
        }
    }
    news.setLocations(locations);

    const LoadRun run = loadAllReporting(news);
    const bool cacheWritten = saveIfAsked(news, parsed->options, cacheOption, 1);
    const bool ocsWritten = saveIfAsked(news, parsed->options, ocsOption, 2);
    printNews(news, run.allLoaded, run.failures, parsed->json);
    return run.allLoaded && cacheWritten && ocsWritten ? Success : Failure;
}

} // namespace cli
