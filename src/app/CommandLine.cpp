// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include <QCommandLineParser>

#include <cstdio>

namespace app {
namespace {

// Exit status of a command line that was answered, such as one that printed the help or the
// version.
constexpr int Success = 0;
// Exit status of every usage error; usageError is the only place that returns it.
constexpr int WrongUsage = 2;

const char* const HelpText =
    "Usage: headliner [OPTION]\n"
    "A desktop feed reader: a news bar scrolls the headlines of your feeds;\n"
    "\"My News Feeds\" opens the reader with its news tree.\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -v, --version  show the version and exit\n"
    "\n"
    "Qt's own options (-platform NAME, -style NAME, ...) are passed to Qt.\n"
    "One Headliner runs per user: a second start brings the news bar of the\n"
    "running one to the front and exits. Feeds are read on the command line\n"
    "with headliner-news. See headliner(1).\n";

struct Parsed {
    bool understood = false;
    bool help = false;
    bool version = false;
    QString errorText;
    QStringList positional;
};

// Builds a new parser on each call because it is used twice, once on the raw argv and once after
// QApplication has taken out its own options. Only -h/--help and -v/--version are declared. With
// ParseAsLongOptions, "-platform" is read as one unknown option instead of the letters -p -l -a ….
Parsed parse(const QStringList& arguments)
{
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, {});
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")}, {});
    QCommandLineParser parser;
    // Qt's options are single-dash words; read them as such, not as letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(help);
    parser.addOption(version);
    Parsed parsed;
    // False for any option not declared here, for example "-style" before Qt has removed it.
    // answerWithoutDisplay ignores this flag, so Qt's options pass through that first call.
    parsed.understood = parser.parse(arguments);
    parsed.help = parser.isSet(help);
    parsed.version = parser.isSet(version);
    parsed.errorText = parser.errorText();
    parsed.positional = parser.positionalArguments();
    return parsed;
}

int usageError(const QString& reason)
{
    std::fprintf(stderr, "headliner: %s\nTry 'headliner --help'.\n", qPrintable(reason));
    return WrongUsage;
}

} // namespace

std::optional<int> answerWithoutDisplay(const QStringList& arguments)
{
    const Parsed parsed = parse(arguments);
    // Help is checked before version, so "headliner -v -h" prints the help and exits 0.
    if (parsed.help) {
        std::fputs(HelpText, stdout);
        return Success;
    }
    if (parsed.version) {
        std::fputs("headliner " HEADLINER_VERSION "\n", stdout);
        return Success;
    }
    // Also returned when parsing failed, because an unknown option at this point may still belong
    // to Qt.
    return std::nullopt;
}

std::optional<int> rejectLeftovers(const QStringList& arguments)
{
    const Parsed parsed = parse(arguments);
    // Here an unknown option is one that Qt did not take either, such as "--foo": the parser's
    // reason goes to standard error and the status is 2.
    if (!parsed.understood)
        return usageError(parsed.errorText);
    if (!parsed.positional.isEmpty())
        return usageError(QStringLiteral("unexpected argument '%1'").arg(parsed.positional.first()));
    return std::nullopt;
}

QStringList argumentsOf(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace app
