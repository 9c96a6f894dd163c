// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzCheck.h"
#include "ScratchFile.h"
#include "TargetEntries.h"
#include "platform/SettingsStore.h"

#include <QFile>

namespace fuzzentry {
namespace {

// Writing this section must leave the Settings and Locations sections, which were read from the
// fuzzed file, as they were.
const QString writtenSection = QStringLiteral("Fuzz");
const QString writtenKey = QStringLiteral("Fuzz");
// A value that needs every kind of JSON escape.
const QString writtenValue = QStringLiteral("\"quoted\" \\ line\nbreak \u00e9 \U0001F4F0 \u2028");

} // namespace

void settingsStore(const std::uint8_t* data, std::size_t size)
{
    // The store reads and writes its one file at each call.
    const QString path = writeScratchFile(QStringLiteral("settings.json"), data, size);
    // A file that is not a store is expected to turn up at this path. It is removed first so that
    // one left by an earlier input is not taken for this one's.
    const QString keptBad = path + QStringLiteral(".bad");
    QFile::remove(keptBad);

    platform::SettingsStore store(path);
    const platform::SettingPairs settings = store.GetAllSettings(QStringLiteral("Settings"));
    const platform::SettingPairs locations = store.GetAllSettings(QStringLiteral("Locations"));
    // The result is not used: the call only exercises the lookup with a default on fuzzed content.
    store.GetSetting(QStringLiteral("Settings"), QStringLiteral("BrowserMode"), QStringLiteral("0"));

    expect(store.SaveSetting(writtenSection, writtenKey, writtenValue), "the scratch store can be written");
    expect(store.GetSetting(writtenSection, writtenKey) == writtenValue, "a value written is the value read");
    // When the input was kept aside as not a store, the sections read before came from an
    // unreadable file. They cannot be compared, so only the kept bytes are checked against the
    // input.
    if (QFile::exists(keptBad)) {
        QFile bad(keptBad);
        expect(bad.open(QIODevice::ReadOnly), "the kept file can be read");
        expect(bad.readAll() == QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)),
               "a file that is not a store is kept as it was");
        return;
    }
    expect(store.GetAllSettings(QStringLiteral("Settings")) == settings
               && store.GetAllSettings(QStringLiteral("Locations")) == locations,
           "writing one section keeps the others");
}

} // namespace fuzzentry
