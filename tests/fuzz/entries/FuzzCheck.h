// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A broken promise of the code under test: reported like a crash, so a fuzz
// run keeps the input and the regression test fails on it.
namespace fuzzentry {

[[noreturn]] void broken(const char* promise);

inline void expect(bool holds, const char* promise)
{
    if (!holds)
        broken(promise);
}

} // namespace fuzzentry
