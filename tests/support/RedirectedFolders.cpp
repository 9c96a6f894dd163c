#include "support/RedirectedFolders.h"

#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/UserDataFolder.h"

namespace testsupport {

RedirectedFolders::RedirectedFolders()
{
    platform::setProgramFolder(programFolder.path());
    platform::setUserDataFolder(userFolder.path());
}

RedirectedFolders::~RedirectedFolders()
{
    platform::setProgramFolder({});
    platform::setUserDataFolder({});
    platform::setFolderCheck({});
}

} // namespace testsupport
