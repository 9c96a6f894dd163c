// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cli/VerbArguments.h"

namespace cli {

// Arguments are read left to right. A value option takes the next argument whatever it looks like,
// so "--cache --json" stores "--json" as the cache file.
std::optional<VerbArguments> parseVerbArguments(const QStringList& arguments,
                                                const QStringList& valueOptions)
{
    VerbArguments parsed;
    bool optionsEnded = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Anything not starting with "--" is a word, "-h" included. After a lone "--" every
        // argument is a word, so "-- --json" gives the word "--json".
        if (optionsEnded || !argument.startsWith(QLatin1String("--"))) {
            parsed.words.append(argument);
        } else if (argument == QLatin1String("--")) {
            optionsEnded = true;
        } else if (argument == QLatin1String("--json")) {
            parsed.json = true;
        } else if (valueOptions.contains(argument) && i + 1 < arguments.size()) {
            parsed.options.insert(argument, arguments.at(++i));
        } else {
            return std::nullopt;
        }
    }
    return parsed;
}

} // namespace cli
