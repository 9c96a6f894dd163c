// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer's two hooks for one target; the build names the target.
#include "FuzzEntries.h"

#include <cstdio>
#include <cstdlib>

#ifndef HEADLINER_FUZZ_TARGET
#error "HEADLINER_FUZZ_TARGET names the entry this program fuzzes"
#endif

namespace {

fuzzentry::Entry entry = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const fuzzentry::Target* target = fuzzentry::findTarget(HEADLINER_FUZZ_TARGET);
    if (!target) {
        std::fprintf(stderr, "No fuzz entry called %s\n", HEADLINER_FUZZ_TARGET);
        std::exit(2);
    }
    entry = target->entry;
    fuzzentry::prepareProcess();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    entry(data, size);
    return 0;
}
