#pragma once

#include <QString>

namespace platform {

// The folder that holds the program file, without a trailing separator.
// Files beside the program are found by appending "/" and a relative name.
QString programFolder();
// Path of a file beside the program: programFolder() + "/" + relativeName.
QString besideProgram(const QString& relativeName);
// Points programFolder() elsewhere (tests); an empty path restores the default.
void setProgramFolder(const QString& folder);

} // namespace platform
