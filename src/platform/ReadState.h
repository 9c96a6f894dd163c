// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// Which stories the user has already read, by their identities, kept in a
// JSON file of our own. Each identity carries the day it was last seen: an
// identity unseen for ForgetAfterDays is forgotten, so the file holds what
// the feeds still carry and cannot grow without bound.
//
// A file that cannot be read or is not a read-state document counts as
// empty; before the first change replaces it, it is kept beside itself as
// "<name>.bad". Every change replaces the file atomically, mode 0600.
class ReadState {
public:
    static constexpr int ForgetAfterDays = 60;
    using Clock = std::function<QDateTime()>;

    ReadState(QString filePath, Clock now);
    // "readstate.json" in the folder of the settings file `settingsFile`.
    static QString besideSettings(const QString& settingsFile);

    const QString& filePath() const { return filePath_; }
    bool isRead(const QString& identity) const { return read_.contains(identity); }

    // Each returns false when the file could not be written; the state in
    // memory holds the change all the same for the rest of the run.
    bool markRead(const QStringList& identities);
    bool markNew(const QString& identity);
    // Tells that these identities are in the news now: the read ones among
    // them are kept another ForgetAfterDays. Writes only when a day changed.
    bool keepSeen(const QStringList& identities);

private:
    void load();
    void forgetOld();
    bool save();

    QString filePath_;
    Clock now_;
    QHash<QString, QDate> read_;
    bool keepBadFile_ = false;
};

} // namespace platform
