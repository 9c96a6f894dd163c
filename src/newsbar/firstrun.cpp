// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newsbar/firstrun.h"

#include "newsbar/Pictures.h"
#include "newsbar/ScriptRunner.h"
#include "platform/desktop/ClassicFont.h"
#include "platform/desktop/FixedWindow.h"

#include <QLabel>
#include <QPushButton>

using namespace platform::desktop;

namespace {

// Builds the fixed welcome window of the very first start: a white backdrop, a picture, several
// labels and one button, each placed in twips and the whole window centred on the screen. The
// welcome text joins its two sentences with a run of blanks. Pressing the button starts the set-up
// script beside the program, hides this window and emits nextRequested, which the bar connects to
// showing the tutorial.
const QString Welcome = QStringLiteral(
    "We want to ensure you get the best from this application.")
    + QString(54, u' ')
    + QStringLiteral("Its easy and quick to get started and on your way to receiving the latest "
                     "news to your desktop in various different formats.");

// Both steps are needed: without background filling, the changed window colour is not painted
// behind the widget.
void paintWhite(QWidget* widget)
{
    QPalette white = widget->palette();
    white.setColor(QPalette::Window, Qt::white);
    widget->setPalette(white);
    widget->setAutoFillBackground(true);
}

} // namespace

firstrun::firstrun(DesktopServices desktop, QWidget* parent)
    : QWidget(parent), desktop_(desktop)
{
    setObjectName(QStringLiteral("firstrun"));
    makeFixedToolWindow(this, QStringLiteral("Welcome to Pelvo Desktop Headliner"), 7665, 4590);

    // The backdrop is made before the picture and labels so that, as an earlier sibling, it stays
    // beneath them.
    auto* background = new QWidget(this);
    background->setObjectName(QStringLiteral("Shape1"));
    paintWhite(background);
    placeInTwips(background, {0, 0, 7695, 4575});

    const QFont normal = msSansSerif(8.25);
    addPicture(this, QStringLiteral("Image1"), newsPicture(QSize(222, 144)), {120, 120, 3330, 2160});
    addLabel(this, QStringLiteral("Label1"), QStringLiteral("Desktop Headliner"), msSansSerif(13.5),
             {3720, 240, 3855, 975});
    addLabel(this, QStringLiteral("Label2"), QStringLiteral("Version 1.02.1a"), normal,
             {4080, 1080, 3375, 255});
    QLabel* slogan = addLabel(this, QStringLiteral("Label3"),
                              QStringLiteral("RSS and XML to your desktop"), normal,
                              {4080, 1560, 3255, 255});
    // Only this label gets a white fill of its own.
    paintWhite(slogan);
    QLabel* detected = addLabel(
        this, QStringLiteral("Label4"),
        QStringLiteral("We detected this is your first time running this application"),
        msSansSerif(13.5), {120, 2280, 7455, 615});
    // The label's own palette is copied and only the text colour changes, so every other role
    // keeps its value.
    QPalette blue = detected->palette();
    blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
    detected->setPalette(blue);
    addLabel(this, QStringLiteral("Label5"), Welcome, msSansSerif(9.75), {120, 2760, 7455, 855});

    QPushButton* next = addButton(this, QStringLiteral("Command1"), QStringLiteral("Next >>"),
                                  normal, {6000, 3840, 1455, 375});
    connect(next, &QPushButton::clicked, this, &firstrun::Command1_Click);
    centreOnScreen(this);
}

void firstrun::Command1_Click()
{
    // The order is: start the script, hide the window, then ask for the tutorial. The window is
    // hidden, not deleted, so it stays alive until its owner releases it.
    runScriptBesideProgram(desktop_, this, QStringLiteral("regsvr.bat"));
    hide();
    emit nextRequested();
}
