// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <utility>

namespace benchsupport {

// What `build` makes for `units`, made once per builder and size: the
// benchmarks measure what is done with an input, not its making.
template <typename Input>
const Input& builtOnce(Input (*build)(int), int units)
{
    static std::map<std::pair<Input (*)(int), int>, Input> made;
    auto found = made.find({build, units});
    if (found == made.end())
        found = made.emplace(std::make_pair(build, units), build(units)).first;
    return found->second;
}

} // namespace benchsupport
