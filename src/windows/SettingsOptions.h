// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class frmSettings;

namespace windows {

// The reader's options as the settings dialog shows and returns them.
struct SettingsOptions {
    int browserMode = 0; // 0 built-in, 1 external
    bool gotoLink = false;
    // Whether the refresh timer is to run; it may run with 0 minutes, when
    // the refresh text held no number.
    bool autoRefresh = false;
    int refreshNewsMin = 0;
};

// Fills the option controls before ShowSettings: the two browser entries with
// the mode chosen, the link box, and the refresh box checked with the minutes
// as text when there are 1 or more, else unchecked and empty.
void fillOptions(frmSettings& dialog, const SettingsOptions& options);
// Reads the option controls back after a confirmed ShowSettings; the minutes
// are 0 when the refresh box is unchecked.
SettingsOptions readOptions(const frmSettings& dialog);

} // namespace windows
