// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/SettingsOptions.h"

#include "windows/RefreshMinutes.h"
#include "windows/frmSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

namespace windows {

void fillOptions(frmSettings& dialog, const SettingsOptions& options)
{
    // Cleared first so that filling the same dialog again does not add the two entries twice.
    dialog.cmbBrowser()->clear();
    dialog.cmbBrowser()->addItems({QStringLiteral("Built-in"), QStringLiteral("External")});
    // A stored mode other than the two known ones shows the built-in browser.
    dialog.cmbBrowser()->setCurrentIndex(options.browserMode == 1 ? 1 : 0);
    dialog.chkGotoLink()->setChecked(options.gotoLink);
    // 0 or a negative count shows as no refresh at all, with the box empty.
    const bool refreshes = options.refreshNewsMin >= 1;
    dialog.chkAutoRefresh()->setChecked(refreshes);
    dialog.txtAutoRefresh()->setText(refreshes ? QString::number(options.refreshNewsMin) : QString());
}

SettingsOptions readOptions(const frmSettings& dialog)
{
    SettingsOptions options;
    // The entry's index is the mode, as the two entries were added in mode order.
    options.browserMode = dialog.cmbBrowser()->currentIndex();
    // Anything but unchecked counts, so a partly checked box reads as checked.
    options.gotoLink = dialog.chkGotoLink()->checkState() != Qt::Unchecked;
    options.autoRefresh = dialog.chkAutoRefresh()->checkState() != Qt::Unchecked;
    // Example: a checked box with "15.5" gives 16 minutes; an unchecked one gives 0 whatever its
    // text.
    options.refreshNewsMin =
        options.autoRefresh ? refreshMinutesFromText(dialog.txtAutoRefresh()->text()) : 0;
    return options;
}

} // namespace windows
