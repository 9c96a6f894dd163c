// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ReadState.h"

#include "platform/PrivateFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>

namespace platform {
namespace {

// Key of the object in the file that maps each identity to the ISO date it was last seen.
const QString ReadKey = QStringLiteral("read");

} // namespace

ReadState::ReadState(QString filePath, Clock now) : filePath_(std::move(filePath)), now_(std::move(now))
{
    // Old entries are dropped in memory at once; the file itself changes only at the next save.
    load();
    forgetOld();
}

QString ReadState::besideSettings(const QString& settingsFile)
{
    return QFileInfo(settingsFile).absolutePath() + QStringLiteral("/readstate.json");
}

// Reads the file once: the reader asks about every node of every fill, and
// the file is ours alone.
void ReadState::load()
{
    QFile file(filePath_);
    if (!file.exists())
        return;
    // Set before anything can fail and cleared only after a good parse, so a file that is
    // unreadable, not JSON, or without a "read" object is moved aside at the first save; a missing
    // file leaves it false.
    keepBadFile_ = true;
    if (!file.open(QIODevice::ReadOnly))
        return;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()
        || !document.object().value(ReadKey).isObject())
        return;
    const QJsonObject read = document.object().value(ReadKey).toObject();
    for (auto it = read.begin(); it != read.end(); ++it) {
        const QDate seen = QDate::fromString(it.value().toString(), Qt::ISODate);
        // One damaged entry costs that story alone.
        if (seen.isValid())
            read_.insert(it.key(), seen);
    }
    keepBadFile_ = false;
}

void ReadState::forgetOld()
{
    // With ForgetAfterDays 60 and today 1 March, an entry dated exactly 60 days back stays and one
    // a day older goes.
    const QDate oldest = now_().date().addDays(-ForgetAfterDays);
    read_.removeIf([&](const auto& entry) { return entry.value() < oldest; });
}

bool ReadState::save()
{
    forgetOld();
    QJsonObject read;
    for (auto it = read_.cbegin(); it != read_.cend(); ++it)
        read.insert(it.key(), it.value().toString(Qt::ISODate));
    if (keepBadFile_) {
        const QString kept = filePath_ + QStringLiteral(".bad");
        // QFile::rename does not overwrite, so an older .bad copy goes first.
        QFile::remove(kept);
        QFile::rename(filePath_, kept);
        keepBadFile_ = false;
    }
    // The folder's result is not checked here; a write into a missing folder fails and is reported
    // by writePrivateFile.
    makePrivateFolder(QFileInfo(filePath_).absolutePath());
    return writePrivateFile(filePath_, QJsonDocument(QJsonObject{{ReadKey, read}}).toJson(QJsonDocument::Compact));
}

bool ReadState::markRead(const QStringList& identities)
{
    const QDate today = now_().date();
    bool changed = false;
    for (const QString& identity : identities) {
        auto found = read_.find(identity);
        // An identity already dated today is no change, so marking it again writes nothing.
        if (found != read_.end() && *found == today)
            continue;
        read_.insert(identity, today);
        changed = true;
    }
    // True without touching the file when nothing changed.
    return !changed || save();
}

bool ReadState::markNew(const QString& identity)
{
    // Nothing removed means nothing to write, so true.
    return !read_.remove(identity) || save();
}

bool ReadState::keepSeen(const QStringList& identities)
{
    const QDate today = now_().date();
    bool changed = false;
    for (const QString& identity : identities) {
        auto found = read_.find(identity);
        // Unlike markRead, this never adds an identity: only those already read get today's date.
        if (found == read_.end() || *found == today)
            continue;
        *found = today;
        changed = true;
    }
    return !changed || save();
}

} // namespace platform
