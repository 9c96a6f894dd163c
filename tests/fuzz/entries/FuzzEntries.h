// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// One entry function per input the program reads from strangers. A fuzz
// target calls its entry for every generated input; the regression test
// calls the same entry for every input a fuzz run once found at fault, so a
// finding stays fixed. An entry returns normally for any input it handles as
// documented and aborts (or trips a sanitizer) otherwise.
namespace fuzzentry {

using Entry = void (*)(const std::uint8_t* data, std::size_t size);

struct Target {
    std::string_view name;  // also the folder name of its regressions and dictionary
    Entry entry;
};

// Every target, in the order the fuzz script runs them.
std::span<const Target> targets();

// The target called `name`, or null.
const Target* findTarget(std::string_view name);

// Work done once per process before the first input (libxml2 set-up).
void prepareProcess();

} // namespace fuzzentry
