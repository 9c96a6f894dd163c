// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/SettingsStore.h"
#include "platform/desktop/WindowPlacement.h"

#include <QDateTime>

#include <cstdint>
#include <optional>

namespace windows {

// The reader's "Settings" section of the store: its options, when the news
// was last downloaded, and where the reader and its news tree stand. The
// one place that knows these keys and their stored texts.
struct ReaderSettings {
    std::int32_t browserMode = 0;
    bool gotoLink = false;
    std::int32_t refreshNewsMin = 0;
    QDateTime lastDownload;

    // Reads the options: an absent key gives its default (BrowserMode 0,
    // GotoLink False, RefreshNewsMin 60, LastDownload `now`); a stored text
    // that does not convert leaves the field as it was, except LastDownload,
    // which becomes the zero date.
    void read(const platform::SettingsStore& store, const QDateTime& now);
    // Writes the options and the reader's placement, at the reader's close.
    bool write(platform::SettingsStore& store, const platform::desktop::OuterTwips& readerPlacement) const;

    static std::optional<platform::desktop::OuterTwips> readerPlacement(const platform::SettingsStore& store);
    // Whether the tree's placement was ever stored, readable or not.
    static bool hasTreePlacement(const platform::SettingsStore& store);
    static std::optional<platform::desktop::OuterTwips> treePlacement(const platform::SettingsStore& store);
    // The tree's own key alone: the tree closes by itself, too.
    static bool saveTreePlacement(platform::SettingsStore& store, const platform::desktop::OuterTwips& placement);
};

} // namespace windows
