// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzEntries.h"

#include "FuzzCheck.h"
#include "TargetEntries.h"
#include "model/ShippedSheets.h"
#include "platform/LibxmlSetup.h"

#include <QCoreApplication>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace fuzzentry {
namespace {

constexpr std::array<Target, 7> allTargets{{
    {"ticker", &tickerText},
    {"prescan", &xmlPrescan},
    {"feed", &feedLoad},
    {"daycache", &dayCacheLoad},
    {"opml", &opmlImport},
    {"settings", &settingsStore},
    {"sanitizer", &sanitizedHtml},
}};

} // namespace

std::span<const Target> targets()
{
    return allTargets;
}

const Target* findTarget(std::string_view name)
{
    for (const Target& target : allTargets) {
        if (target.name == name)
            return &target;
    }
    return nullptr;
}

void prepareProcess()
{
    platform::ensureLibxmlSetUp();
    // Qt finds the program's folder, and so the style sheets beside it,
    // through the application object: without one no feed reaches a sheet.
    if (!QCoreApplication::instance()) {
        static int argc = 1;
        static char name[] = "fuzz";
        static char* argv[] = {name, nullptr};
        static QCoreApplication* application = new QCoreApplication(argc, argv);
        (void)application;
    }
    expect(model::isShippedStyleSheet(QStringLiteral("rss091.xsl")),
           "the shipped style sheets lie beside the program, so feeds go through them");
}

void broken(const char* promise)
{
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

} // namespace fuzzentry
