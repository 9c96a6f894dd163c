#pragma once

#include <QString>

namespace platform {

// The per-user data folder of the program (the web profile, the fallback
// page folder), without a trailing separator. It is not created here.
QString userDataFolder();
// Points userDataFolder() elsewhere (tests); an empty path restores the default.
void setUserDataFolder(const QString& folder);

} // namespace platform
