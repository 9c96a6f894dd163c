#include "FuzzEntries.h"

#include "FuzzCheck.h"
#include "TargetEntries.h"
#include "platform/LibxmlSetup.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace fuzzentry {
namespace {

constexpr std::array<Target, 6> allTargets{{
    {"ticker", &tickerText},
    {"prescan", &xmlPrescan},
    {"feed", &feedLoad},
    {"daycache", &dayCacheLoad},
    {"opml", &opmlImport},
    {"settings", &settingsStore},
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
}

void broken(const char* promise)
{
    std::fprintf(stderr, "Broken promise: %s\n", promise);
    std::abort();
}

} // namespace fuzzentry
