// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the folders the program chooses where it lies, one "name=path" a
// line: install_layout.sh copies it into an installed tree and runs it there,
// and runs it from the build tree, to see where the files would land.
#include "platform/DataFolder.h"
#include "platform/ProgramFolder.h"
#include "platform/UserDataFolder.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Headliner"));
    QTextStream out(stdout);
    out << "shipped=" << platform::programFolder() << '\n'
        << "data=" << platform::dataFolder() << '\n'
        << "cache=" << platform::userCacheFolder() << '\n';
    return 0;
}
