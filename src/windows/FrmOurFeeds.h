// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;
class frmSettings;

// "Our Favourite Feeds": the suggested feeds. Clicking a name shows its
// address; "Run Feed" hands the address of the chosen feed to the modeless
// settings dialog so that the user can save it as a feed location.
class FrmOurFeeds : public QWidget {
    Q_OBJECT
public:
    explicit FrmOurFeeds(QWidget* parent = nullptr);

    // The dialog "Run Feed" fills; without one (or once it is gone) the
    // shared settings dialog.
    void setSettingsDialog(frmSettings* dialog);

    // The names the user sees and clicks.
    QListWidget* List2() const { return List2_; }
    // The feed addresses at the same positions, unseen.
    QListWidget* List1() const { return List1_; }
    QLineEdit* Text1() const { return Text1_; }
    QPushButton* Command1() const { return Command1_; }

    void List2_Click();
    void Command1_Click();

private:
    frmSettings& settingsDialog() const;
    // Keeps the hidden address list on the row chosen in the name list.
    void followChosenName();

    QListWidget* List1_ = nullptr;
    QListWidget* List2_ = nullptr;
    QLineEdit* Text1_ = nullptr;
    QPushButton* Command1_ = nullptr;
    QPointer<frmSettings> settings_;
};
