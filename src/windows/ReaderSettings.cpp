// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/ReaderSettings.h"

#include "model/GeneralDate.h"
#include "windows/StoredValues.h"

namespace windows {
namespace {

// All of these keys live in the shared settings section.
const QString& Section = storedvalues::SettingsSection;
const QString BrowserModeKey = QStringLiteral("BrowserMode");
const QString GotoLinkKey = QStringLiteral("GotoLink");
const QString RefreshNewsMinKey = QStringLiteral("RefreshNewsMin");
const QString LastDownloadKey = QStringLiteral("LastDownload");
// The two window placements are stored under these keys.
const QString ReaderPlacementKey = QStringLiteral("frmMainPos");
const QString TreePlacementKey = QStringLiteral("frmMenuPos");

} // namespace

void ReaderSettings::read(const platform::SettingsStore& store, const QDateTime& now)
{
    // Reads one key of the section, with `absent` standing in when the key is not stored.
    const auto setting = [&store](const QString& key, const QString& absent) {
        return store.GetSetting(Section, key, absent);
    };
    // An absent key parses its default, so a missing RefreshNewsMin gives 60; a stored value that
    // does not parse leaves the member unchanged.
    if (const auto mode = storedvalues::wholeNumber(setting(BrowserModeKey, QStringLiteral("0"))))
        browserMode = *mode;
    if (const auto link = storedvalues::boolean(setting(GotoLinkKey, QStringLiteral("False"))))
        gotoLink = *link;
    if (const auto minutes = storedvalues::wholeNumber(setting(RefreshNewsMinKey, QStringLiteral("60"))))
        refreshNewsMin = *minutes;
    // No default here, so an absent key reads as empty text.
    const QString downloaded = setting(LastDownloadKey, {});
    // Never downloaded means now; a stored date that cannot be parsed becomes the zero date.
    lastDownload = downloaded.isEmpty() ? now : model::parseGeneralDate(downloaded).value_or(model::zeroDate());
}

bool ReaderSettings::write(platform::SettingsStore& store,
                           const platform::desktop::OuterTwips& readerPlacement) const
{
    // Writes the five values in one call and returns the store's result; the tree placement is
    // saved apart by saveTreePlacement.
    return store.SaveSettings(Section, {
        {BrowserModeKey, QString::number(browserMode)},
        {GotoLinkKey, storedvalues::booleanText(gotoLink)},
        {RefreshNewsMinKey, QString::number(refreshNewsMin)},
        {LastDownloadKey, model::generalDateText(lastDownload)},
        {ReaderPlacementKey, platform::desktop::placementText(readerPlacement)},
    });
}

std::optional<platform::desktop::OuterTwips> ReaderSettings::readerPlacement(const platform::SettingsStore& store)
{
    // Nothing when parsePlacement cannot read what is stored.
    return platform::desktop::parsePlacement(store.GetSetting(Section, ReaderPlacementKey));
}

bool ReaderSettings::hasTreePlacement(const platform::SettingsStore& store)
{
    // Only checks that some text is stored; whether it parses is left to treePlacement.
    return !store.GetSetting(Section, TreePlacementKey).isEmpty();
}

std::optional<platform::desktop::OuterTwips> ReaderSettings::treePlacement(const platform::SettingsStore& store)
{
    return platform::desktop::parsePlacement(store.GetSetting(Section, TreePlacementKey));
}

bool ReaderSettings::saveTreePlacement(platform::SettingsStore& store,
                                       const platform::desktop::OuterTwips& placement)
{
    // The tree placement is written alone, in single-placement text, unlike the reader placement
    // saved together with the other values.
    return store.SaveSetting(Section, TreePlacementKey, platform::desktop::singlePlacementText(placement));
}

} // namespace windows
