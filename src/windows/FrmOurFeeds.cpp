// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/FrmOurFeeds.h"

#include "platform/desktop/ClassicFont.h"
#include "platform/desktop/FixedWindow.h"
#include "windows/SuggestedFeeds.h"
#include "windows/frmSettings.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace platform::desktop;

FrmOurFeeds::FrmOurFeeds(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FrmOurFeeds"));
    // The size is given in twips.
    makeFixedToolWindow(this, QStringLiteral("Our Favourite Feeds"), 4800, 3270);
    setFont(tahoma(8.25));

    List1_ = new QListWidget(this);
    List1_->setObjectName(QStringLiteral("List1"));
    // The hidden list holds the addresses in the same order as the names in List2, so row i of
    // each belongs to the same suggested feed.
    List1_->hide();
    List2_ = new QListWidget(this);
    List2_->setObjectName(QStringLiteral("List2"));
    placeInTwips(List2_, {120, 120, 4560, 2460});
    // Both lists are filled in lockstep, one entry each per feed.
    for (const windows::SuggestedFeed& feed : windows::suggestedFeeds()) {
        List2_->addItem(feed.name);
        List1_->addItem(feed.url);
    }

    Text1_ = new QLineEdit(this);
    Text1_->setObjectName(QStringLiteral("Text1"));
    placeInTwips(Text1_, {120, 2745, 3240, 330});
    Command1_ = addButton(this, QStringLiteral("Command1"), QStringLiteral("Run Feed"), font(),
                          {3480, 2730, 1200, 360});

    // A click on the already-selected name changes no selection, so clicks are handled too.
    connect(List2_, &QListWidget::itemClicked, this, &FrmOurFeeds::List2_Click);
    // Choosing a name with the keys counts as clicking it.
    connect(List2_, &QListWidget::itemSelectionChanged, this, &FrmOurFeeds::List2_Click);
    connect(Command1_, &QPushButton::clicked, this, &FrmOurFeeds::Command1_Click);
}

void FrmOurFeeds::setSettingsDialog(frmSettings* dialog)
{
    settings_ = dialog;
}

void FrmOurFeeds::List2_Click()
{
    // Text1 shows the address of the chosen row; with nothing chosen, List1 has no current item
    // and Text1 is cleared.
    followChosenName();
    const QListWidgetItem* address = List1_->currentItem();
    Text1_->setText(address ? address->text() : QString());
}

void FrmOurFeeds::Command1_Click()
{
    followChosenName();
    // The chosen entry's address, never the text of Text1.
    const QListWidgetItem* address = List1_->currentItem();
    // Empty when no name is chosen.
    const QString location = address ? address->text() : QString();
    // The window hides before the settings dialog takes the location.
    hide();
    settingsDialog().ProposeLocation(location);
}

void FrmOurFeeds::followChosenName()
{
    const QList<QListWidgetItem*> chosen = List2_->selectedItems();
    // Row -1 leaves List1 with no current item.
    List1_->setCurrentRow(chosen.isEmpty() ? -1 : List2_->row(chosen.first()));
}

frmSettings& FrmOurFeeds::settingsDialog() const
{
    // settings_ is a QPointer, so a deleted dialog reads as null and the shared settings dialog is
    // used instead.
    return settings_ ? *settings_ : sharedSettingsDialog();
}
