// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/frmSearch.h"

#include "platform/desktop/ClassicFont.h"
#include "platform/desktop/FixedWindow.h"
#include "windows/SearchAddress.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace platform::desktop;

// The browser is kept by reference, so it must outlive the window.
frmSearch::frmSearch(BrowserOpener& browser, QWidget* parent) : QWidget(parent), browser_(browser)
{
    setObjectName(QStringLiteral("frmSearch"));
    makeFixedToolWindow(this, QStringLiteral("Search for RSS Feeds"), 4800, 960);
    setFont(tahoma(8.25));

    Label1_ = addLabel(this, QStringLiteral("Label1"), QStringLiteral("Phrase or keyword:"), font(),
                       {120, 120, 3000, 240});
    Text1_ = new QLineEdit(this);
    Text1_->setObjectName(QStringLiteral("Text1"));
    placeInTwips(Text1_, {120, 420, 3240, 330});
    Command1_ = addButton(this, QStringLiteral("Command1"), QStringLiteral("Search"), font(),
                          {3480, 405, 1200, 360});
    connect(Command1_, &QPushButton::clicked, this, &frmSearch::Command1_Click);
    // Enter in the phrase box runs the same handler as the button, so each one opens a fresh
    // search page and leaves the window as it is.
    connect(Text1_, &QLineEdit::returnPressed, this, &frmSearch::Command1_Click);
}

void frmSearch::Command1_Click()
{
    // The phrase goes to windows::searchAddress exactly as typed, and an empty phrase is not
    // refused here.
    browser_.openUrl(windows::searchAddress(Text1_->text()));
}
