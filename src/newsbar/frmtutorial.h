// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/desktop/DesktopServices.h"

#include <QWidget>

// The tutorial window of the first start. It offers the page on adding
// feeds and the codec maker's page; leaving it ("Skip" or its close box) ends the program, which
// the user is asked to start again.
class frmtutorial : public QWidget {
    Q_OBJECT
public:
    static QUrl codecPage();
    // The short page on adding feeds that "Launch Video" opens.
    static QUrl tutorialPage();

    explicit frmtutorial(platform::desktop::DesktopServices desktop, QWidget* parent = nullptr);

    void Command1_Click();  // "Launch Video"
    void Command2_Click();  // "Skip"
    void Label3_Click();    // "Get DivX Now"

signals:
    // The window is closing; the whole program goes with it.
    void closing();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    platform::desktop::DesktopServices desktop_;
};
