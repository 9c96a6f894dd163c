// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace platform {

// The per-user folders of the program, without a trailing separator; they
// are not created here.

// The data folder ($XDG_DATA_HOME/Headliner): the files an installed program
// writes, the web profile's storage.
QString userDataFolder();
// Points userDataFolder() elsewhere (tests); an empty path restores the default.
void setUserDataFolder(const QString& folder);

// The cache folder ($XDG_CACHE_HOME/Headliner): what may be thrown away and
// fetched again, such as the web engine's caches.
QString userCacheFolder();
// Points userCacheFolder() elsewhere (tests); an empty path restores the default.
void setUserCacheFolder(const QString& folder);

} // namespace platform
