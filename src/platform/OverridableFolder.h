// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace platform {

// A folder the program finds by itself, which tests may point elsewhere.
// An empty override restores the folder the program finds.
class OverridableFolder {
public:
    using Finder = QString (*)();
    explicit OverridableFolder(Finder find) : find_(find) {}

    QString path() const { return override_.isEmpty() ? find_() : override_; }
    void setOverride(const QString& folder) { override_ = folder; }

private:
    Finder find_;
    QString override_;
};

} // namespace platform
