// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newsbar/frmtutorial.h"

#include "newsbar/Pictures.h"
#include "platform/ProgramFolder.h"
#include "platform/desktop/ApplicationTitle.h"
#include "platform/desktop/ClassicFont.h"
#include "platform/desktop/FixedWindow.h"
#include "platform/desktop/LinkLabel.h"

#include <QCloseEvent>
#include <QPushButton>
#include <QUrl>

using namespace platform::desktop;

QUrl frmtutorial::codecPage()
{
    return QUrl(QStringLiteral("https://www.divx.com/en/software/download/"));
}

frmtutorial::frmtutorial(DesktopServices desktop, QWidget* parent)
    : QWidget(parent), desktop_(desktop)
{
    setObjectName(QStringLiteral("frmtutorial"));
    // The geometry numbers here and in the placement rectangles below are in the units
    // placeInTwips takes, so a control moved or added must use the same units.
    makeFixedToolWindow(this, QStringLiteral("Tutorial on using this application"), 6255, 1815);

    const QFont normal = msSansSerif(8.25);
    addPicture(this, QStringLiteral("Image1"), newsPicture(QSize(32, 32)), {120, 240, 480, 480});
    addLabel(this, QStringLiteral("Label1"), QStringLiteral("Quick Video Tutorial"),
             msSansSerif(12, {.bold = true}), {840, 120, 5295, 375});
    addLabel(this, QStringLiteral("Label2"),
             QStringLiteral("This video quickly shows you how to add your own feeds or external "
                            "feeds to this application so you can receieve up to date content on "
                            "a daily basis. This video has been encoded with DivX4.1 "),
             normal, {840, 480, 5295, 855});

    // Built by hand rather than through addLabel because the label has to emit clicked, which is
    // wired to Label3_Click.
    auto* divx = new LinkLabel(QStringLiteral("Get DivX Now"), normal, this);
    divx->setObjectName(QStringLiteral("Label3"));
    placeInTwips(divx, {120, 1440, 1095, 255});
    connect(divx, &LinkLabel::clicked, this, &frmtutorial::Label3_Click);

    QPushButton* launch = addButton(this, QStringLiteral("Command1"), QStringLiteral("Launch Video"),
                                    normal, {3120, 1320, 1455, 375});
    connect(launch, &QPushButton::clicked, this, &frmtutorial::Command1_Click);
    QPushButton* skip = addButton(this, QStringLiteral("Command2"), QStringLiteral("Skip"), normal,
                                  {4800, 1320, 1335, 375});
    connect(skip, &QPushButton::clicked, this, &frmtutorial::Command2_Click);
    // Centring comes last, once the fixed size and every control are in place.
    centreOnScreen(this);
}

QUrl frmtutorial::tutorialPage()
{
    // Resolved beside the program, not through the data folder, because the page is shipped with
    // the program and only read; it opens as a local file: address in the browser.
    return QUrl::fromLocalFile(platform::besideProgram(QStringLiteral("templates/tutorial.htm")));
}

// A page shipped with the program, in the user's browser: nothing to
// install, and it shows how to add feeds to this very program.
void frmtutorial::Command1_Click()
{
    desktop_.browser->openUrl(tutorialPage());
}

void frmtutorial::Command2_Click()
{
    // The window is hidden first and the notice is given no parent, so the message stands alone;
    // close() then runs closeEvent, which emits closing() and ends the program as the close box
    // does.
    hide();
    desktop_.messages->information(
        nullptr, applicationTitle(),
        QStringLiteral("Since this is your first time running the application we need to restart "
                       "the application"));
    close();
}

void frmtutorial::Label3_Click()
{
    // The page is fixed in codecPage, so this link needs no settings or lookup.
    desktop_.browser->openUrl(codecPage());
}

void frmtutorial::closeEvent(QCloseEvent* event)
{
    // The base handler accepts the event before closing() is emitted, so listeners see a window
    // that is really going, whether Skip or the close box started it.
    QWidget::closeEvent(event);
    emit closing();
}
