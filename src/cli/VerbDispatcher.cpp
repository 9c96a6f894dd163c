// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/Output.h"
#include "cli/Verbs.h"

#include <array>

namespace cli {
namespace {

// One row of the verb table. The name is matched exactly against the first argument, usage is
// shown by the help and by usageError, summary only by the help, and run gets the arguments after
// the name.
struct Verb {
    const char* name;
    const char* usage;
    const char* summary;
    int (*run)(const QStringList&);
};

// The table's order is the help's order. A sixth verb needs the array size raised, or the
// initializer does not compile.
const std::array<Verb, 5> verbs{{
    {"channel", "channel [--json] LOCATION", "load one feed location as channel 1 and print it",
     runChannelVerb},
    {"fetch", "fetch [--json] [--cache FILE] [--ocs FILE] [--opml FILE] LOCATION...",
     "load every location, print progress, channels and failures; --opml adds the http and https "
     "feed addresses of an OPML file (then no LOCATION is needed); optionally write the day file (--cache) and the directory "
     "export (--ocs)",
     runFetchVerb},
    {"cache", "cache [--json] [--find PHRASE] FILE",
     "read a day file written by fetch --cache and print it; --find keeps the items whose title or "
     "description holds PHRASE (letter case and accents aside) and every item of a channel whose title holds it",
     runCacheVerb},
    {"opml", "opml LOCATION...",
     "load the locations and print an OPML 2.0 document listing them, each titled by its "
     "channel's title (by the location when it does not load)",
     runOpmlVerb},
    {"discover", "discover LOCATION",
     "fetch a web page and print the feed addresses it names, one a line", runDiscoverVerb},
}};

void printHelp()
{
    // Written with writeOwnText, so the doubled backslashes in these literals print as single
    // ones; passing this text through writeErr or writeOut would double them again.
    QString text = QStringLiteral("usage: headliner-news VERB [OPTIONS] ...\n"
                                   "       headliner-news --help | --version\n\nverbs:\n");
    for (const Verb& verb : verbs) {
        text += QStringLiteral("  headliner-news %1\n      %2\n")
                    .arg(QLatin1String(verb.usage), QLatin1String(verb.summary));
    }
    text += QStringLiteral("\n--json prints one JSON object instead of an outline.\n"
                           "Texts from feeds, servers, files and the command line are printed with\n"
                           "control characters made visible: in an outline or a message as \\xHH\n"
                           "(ESC as \\x1b) and a backslash as \\\\; in JSON as \\u00HH; in OPML as\n"
                           "character references (&#xHH;).\n"
                           "Exit status: 0 success, 1 failure, 2 wrong usage.\n");
    writeOwnText(text);
}

} // namespace

// Matching is exact and case-sensitive. An empty or unknown name gets the general line.
int usageError(const QString& verbName)
{
    for (const Verb& verb : verbs) {
        if (verbName == QLatin1String(verb.name)) {
            writeErr(QStringLiteral("usage: headliner-news %1\n").arg(QLatin1String(verb.usage)));
            return WrongUsage;
        }
    }
    // This line names the verbs by hand, so a new verb has to be added here as well as to the
    // table.
    writeErr(QStringLiteral("usage: headliner-news channel|fetch|cache|opml|discover ... (see headliner-news --help)\n"));
    return WrongUsage;
}

// Only the first argument is checked for --help and --version. "fetch --help" therefore goes to
// fetch, and parseVerbArguments there refuses --help as an unknown option.
int dispatch(const QStringList& arguments)
{
    // No arguments at all gives the general usage line and WrongUsage (2).
    if (arguments.isEmpty())
        return usageError({});
    const QString& name = arguments.first();
    if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
        printHelp();
        return Success;
    }
    if (name == QLatin1String("--version") || name == QLatin1String("-v")) {
        // HEADLINER_VERSION has to expand to a string literal, since it is joined to the literals
        // around it at compile time.
        writeOwnText(QStringLiteral("headliner-news " HEADLINER_VERSION "\n"));
        return Success;
    }
    for (const Verb& verb : verbs) {
        // The verb gets arguments.mid(1), so "opml a b" calls runOpmlVerb with ["a", "b"].
        if (name == QLatin1String(verb.name))
            return verb.run(arguments.mid(1));
    }
    return usageError({});
}

} // namespace cli
