// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace platform {

// Hands the pages of memory freed since the last call back to the system.
// A day file of 100,000 items is read and written through document trees
// several times the size of the news they hold; once they are gone, the
// allocator would otherwise keep their pages for the rest of the run.
void returnFreedMemory();

} // namespace platform
