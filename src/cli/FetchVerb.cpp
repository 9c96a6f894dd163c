#include "cli/NewsReport.h"
#include "cli/Output.h"
#include "cli/VerbArguments.h"
#include "cli/Verbs.h"
#include "model/clsNews.h"

namespace cli {
namespace {

// Follows a LoadAllChannels run through its Progress events. During the
// event for one location the last-error record still holds the outcome of
// the location before it, so each failure is picked up one event late, and
// the last one after the run.
class FailureWatch {
public:
    explicit FailureWatch(const model::clsNews& news) : news_(news) {}

    void onProgress(std::int32_t position, std::int32_t count, const QString& location)
    {
        notePreviousOutcome();
        writeErr(QStringLiteral("[%1/%2] %3\n").arg(position).arg(count).arg(location));
        previous_ = location;
    }

    QList<LocationFailure> finish()
    {
        notePreviousOutcome();
        return failures_;
    }

private:
    void notePreviousOutcome()
    {
        if (previous_.isNull() || news_.Channels().contains(previous_))
            return;
        const FailureRecord record{news_.LastErrNumber(), news_.LastErrDescription(),
                                   news_.LastErrSource()};
        failures_.append({previous_, record});
        writeErr(record.number != 0 ? record.description + QLatin1Char('\n')
                                    : QStringLiteral("%1: the feed holds no channel\n").arg(previous_));
        previous_.clear();
    }

    const model::clsNews& news_;
    QString previous_;
    QList<LocationFailure> failures_;
};

const QString cacheOption = QStringLiteral("--cache");
const QString ocsOption = QStringLiteral("--ocs");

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
    const auto parsed = parseVerbArguments(arguments, {cacheOption, ocsOption});
    if (!parsed || parsed->words.isEmpty())
        return usageError(QStringLiteral("fetch"));

    auto locations = std::make_shared<model::LocationCollection>();
    for (const QString& location : parsed->words) {
        if (!locations->add(location, location))
            writeErr(QStringLiteral("%1: already in the list, loaded once\n").arg(location));
    }
    model::clsNews news;
    news.setLocations(locations);
    FailureWatch watch(news);
    QObject::connect(&news, &model::clsNews::Progress, &news,
                     [&watch](std::int32_t position, std::int32_t count, const QString& location) {
                         watch.onProgress(position, count, location);
                     });

    const bool allLoaded = news.LoadAllChannels();
    const QList<LocationFailure> failures = watch.finish();
    const bool cacheWritten = saveIfAsked(news, parsed->options, cacheOption, 1);
    const bool ocsWritten = saveIfAsked(news, parsed->options, ocsOption, 2);
    printNews(news, allLoaded, failures, parsed->json);
    return allLoaded && cacheWritten && ocsWritten ? Success : Failure;
}

} // namespace cli
