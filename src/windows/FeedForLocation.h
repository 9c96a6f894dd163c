// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "windows/PageFeeds.h"

#include <QObject>
#include <QString>

class QWidget;

namespace platform::desktop {
class ItemChooser;
}

namespace windows {

// What "Save Feed" saves for a typed location: the location itself, or,
// when it turns out to be a web page, a feed the page names in its place
// (the user picks one when it names several).
class FeedForLocation : public QObject {
    Q_OBJECT
public:
    explicit FeedForLocation(QWidget* parent);

    // How a location is looked at; unset, every location is saved as typed.
    void setLookup(PageFeedsLookup lookup);
    // Where the user picks one of several feeds: the real choice dialog
    // unless set. The chooser must outlive this object.
    void setChooser(platform::desktop::ItemChooser* chooser);

    struct Outcome {
        QString location;  // what to save; empty for nothing
        QString note;      // why nothing, for the user
    };
    // Waits for the look with the event loop running. Nothing comes back
    // when this object went meanwhile or a look is already under way.
    Outcome choose(const QString& typed);
    bool busy() const { return busy_; }

private:
    Outcome feedOfPage(const QStringList& feeds);

    QWidget* parentWidget_;
    PageFeedsLookup lookup_;
    platform::desktop::ItemChooser* chooser_;
    bool busy_ = false;
};

} // namespace windows
