// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>

namespace cli {

// A verb's arguments: the switch --json, options that take a value
// (--cache FILE) and the remaining words in order.
struct VerbArguments {
    bool json = false;
    QHash<QString, QString> options;
    QStringList words;
};

// Reads `arguments`, allowing only --json and the named value options.
// Nothing when an option is unknown or lacks its value; a lone "--" ends
// the options.
std::optional<VerbArguments> parseVerbArguments(const QStringList& arguments,
                                                const QStringList& valueOptions = {});

} // namespace cli
