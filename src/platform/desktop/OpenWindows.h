// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

namespace platform::desktop {

// Keeps the program's windows in the order they were first shown, so that
// they can all be closed from the most recent one back to the first. Watches
// the whole application while it exists; popups and tool tips are left out.
class OpenWindows : public QObject {
    Q_OBJECT
public:
    explicit OpenWindows(QObject* parent = nullptr);
    ~OpenWindows() override;

    // Windows shown so far that still exist, oldest first.
    QList<QWidget*> windows() const;
    // Closes every window still open, newest first.
    void closeAll();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QWidget>> shown_;
};

} // namespace platform::desktop
