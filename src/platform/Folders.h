// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace platform {

// The two folders a window works with: the program folder, which holds the
// files shipped with the program (templates, style sheets), and the data
// folder, where the files the program writes and reads back go. A value made
// once at start-up and handed to whoever needs it, so that a window given
// other folders (a test's) reads and writes there and nowhere else.
class Folders {
public:
    // Both given as they are, without a trailing separator.
    Folders(QString programFolder, QString dataFolder);

    // The program's own: the program folder found now, with the data folder
    // its install or its writability decides (see DataFolder.h).
    static Folders ofThisProgram();
    // A given program folder, with the data folder decided as for the program's own.
    static Folders besideProgramFolder(const QString& programFolder);

    const QString& programFolder() const { return program_; }
    const QString& dataFolder() const { return data_; }
    // programFolder() + "/" + relativeName.
    QString besideProgram(const QString& relativeName) const;
    // dataFolder() + "/" + relativeName. The folders on the way are not created.
    QString dataPath(const QString& relativeName) const;

    friend bool operator==(const Folders&, const Folders&) = default;

private:
    QString program_;
    QString data_;
};

} // namespace platform
