// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/desktop/BrowserOpener.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

// "Search for RSS Feeds": opens a web search for the typed phrase in the
// default browser, a new page for every press of "Search" or of Enter in
// the phrase box; the window stays as it is.
class frmSearch : public QWidget {
    Q_OBJECT
public:
    // `browser` must outlive the window.
    explicit frmSearch(platform::desktop::BrowserOpener& browser = platform::desktop::systemBrowser(),
                       QWidget* parent = nullptr);

    QLabel* Label1() const { return Label1_; }
    QLineEdit* Text1() const { return Text1_; }
    QPushButton* Command1() const { return Command1_; }

    void Command1_Click();

private:
    platform::desktop::BrowserOpener& browser_;
    QLabel* Label1_ = nullptr;
    QLineEdit* Text1_ = nullptr;
    QPushButton* Command1_ = nullptr;
};
