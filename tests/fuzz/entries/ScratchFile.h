// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzzentry {

// For code that reads only from a file: writes the input to `name` in a
// folder kept in memory-backed storage where the system has it (/dev/shm),
// so an input costs no disk access, and returns the file's path.
QString writeScratchFile(const QString& name, const std::uint8_t* data, std::size_t size);

// Path of another file in the same folder.
QString scratchPath(const QString& name);

} // namespace fuzzentry
