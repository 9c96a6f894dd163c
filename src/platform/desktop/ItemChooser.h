// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace platform::desktop {

struct ItemRequest {
    QWidget* parent = nullptr;
    QString caption;
    QString label;
    QStringList items;  // offered in this order, the first one chosen at first
};

// A small dialog that asks the user to pick one text of a list. Tests
// replace it with a double that answers at once.
class ItemChooser {
public:
    virtual ~ItemChooser() = default;
    // The item the user chose, or an empty text when they cancelled.
    virtual QString chooseItem(const ItemRequest& request) = 0;
};

// The real choice dialog on the screen.
ItemChooser& systemItemChooser();

} // namespace platform::desktop
