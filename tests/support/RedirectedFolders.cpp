// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/RedirectedFolders.h"

#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/UserDataFolder.h"

namespace testsupport {

// Both paths exist once the body runs, because the QTemporaryDir members are built before the
// constructor body; each setter gets its own fresh folder.
RedirectedFolders::RedirectedFolders()
{
    platform::setProgramFolder(programFolder.path());
    platform::setUserDataFolder(userFolder.path());
}

RedirectedFolders::~RedirectedFolders()
{
    // The body runs before the members are destroyed, so the program's folders are handed back
    // while the temporary folders still exist; the folder check is reset too, although the
    // constructor never set it.
    platform::setProgramFolder({});
    platform::setUserDataFolder({});
    platform::setFolderCheck({});
}

} // namespace testsupport
