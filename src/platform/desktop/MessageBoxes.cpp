// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/MessageBoxes.h"

#include <QMessageBox>

namespace platform::desktop {

// The three shortcuts all go through the virtual ask, so a test double sees each box as one
// request.
void MessageBoxes::information(QWidget* parent, const QString& title, const QString& text)
{
    ask({parent, title, text, MessageIcon::Information, MessageButtons::Ok});
}

void MessageBoxes::exclamation(QWidget* parent, const QString& title, const QString& text)
{
    ask({parent, title, text, MessageIcon::Exclamation, MessageButtons::Ok});
}

// Whatever icon is asked for, the buttons are always Yes and No.
MessageAnswer MessageBoxes::question(QWidget* parent, const QString& title, const QString& text,
                                     MessageIcon icon)
{
    return ask({parent, title, text, icon, MessageButtons::YesNo});
}

namespace {

class SystemMessageBoxes final : public MessageBoxes {
public:
    MessageAnswer ask(const MessageRequest& request) override
    {
        // Exclamation shows Qt's warning icon; every other icon shows the information icon.
        const QMessageBox::Icon icon = request.icon == MessageIcon::Exclamation
            ? QMessageBox::Warning
            : QMessageBox::Information;
        const bool yesNo = request.buttons == MessageButtons::YesNo;
        QMessageBox box(icon, request.title, request.text,
                        yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                        request.parent);
        // The texts carry locations and parser messages: shown as written, never as markup.
        box.setTextFormat(Qt::PlainText);
        // exec waits until the user closes the box.
        const int pressed = box.exec();
        // An OK-only box answers Ok however it was closed, Escape and the close box included.
        if (!yesNo)
            return MessageAnswer::Ok;
        // Anything but Yes counts as No, so closing the box with Escape or its close box answers
        // No.
        return pressed == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
};

} // namespace

// One instance, built on the first call, serves every caller.
MessageBoxes& systemMessageBoxes()
{
    static SystemMessageBoxes boxes;
    return boxes;
}

} // namespace platform::desktop
