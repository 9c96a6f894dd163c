// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QLabel;

// The reader's status bar `stbStatus`: panel "msg" for messages and panel
// "status", over which the progress bar lies while a download runs; each
// takes half the width.
class ReaderStatusBar : public QWidget {
    Q_OBJECT
public:
    explicit ReaderStatusBar(QWidget* parent);

    void setMessage(const QString& text);
    QString message() const;
    // The text of panel "status", seen when no download covers it.
    void setStatus(const QString& text);
    QString status() const;
    // The "status" panel's rectangle in the coordinates of the status bar's parent.
    QRect statusPanelRect() const;

private:
    QLabel* msg_;
    QLabel* status_;
};
