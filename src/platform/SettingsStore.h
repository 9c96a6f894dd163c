// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QPair>
#include <QString>

namespace platform {

// One key and its value, as text.
using SettingPair = QPair<QString, QString>;
using SettingPairs = QList<SettingPair>;

// The per-user settings store: text values under a section and a key, kept
// in one JSON document (its shape is documented in the README). Sections
// keep their pairs in written order; sections and keys compare without
// regard to letter case. Every operation reads the file afresh and every
// change replaces it atomically, so several windows holding their own store
// on the same file never overwrite each other's keys.
//
// A file that cannot be read, is truncated or is not a JSON object reads as
// empty; a section that is not an array, or a pair that is not two texts,
// is skipped alone. Before the first change replaces such a file, it is
// kept beside itself as "<name>.bad".
class SettingsStore {
public:
    // The store in `filePath`.
    explicit SettingsStore(QString filePath);
    // "Headliner/settings.json" in the user's configuration folder
    // (XDG_CONFIG_HOME is honoured).
    static QString userFilePath();

    const QString& filePath() const { return filePath_; }

    // The value under section and key, or `defaultValue` when there is none.
    QString GetSetting(const QString& section, const QString& key,
                       const QString& defaultValue = {}) const;
    // Every pair of the section in written order; empty when it is absent.
    SettingPairs GetAllSettings(const QString& section) const;
    bool HasSection(const QString& section) const;

    // Writes one value; a key already there keeps its place. False when the
    // file could not be written (nothing else changes then).
    bool SaveSetting(const QString& section, const QString& key, const QString& value);
    // Writes several values of one section in one replacement of the file.
    bool SaveSettings(const QString& section, const SettingPairs& pairs);
    // Removes the whole section.
    bool DeleteSection(const QString& section);
    // Replaces the whole section with `pairs`, in their order.
    bool ReplaceSection(const QString& section, const SettingPairs& pairs);

private:
    QString filePath_;
};

} // namespace platform
