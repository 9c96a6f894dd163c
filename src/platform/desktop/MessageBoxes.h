// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QWidget;

namespace platform::desktop {

enum class MessageIcon { Information, Exclamation };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageRequest {
    QWidget* parent = nullptr;
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::Information;
    MessageButtons buttons = MessageButtons::Ok;
};

// Modal message boxes. Tests replace them with a double that records the
// request and answers at once.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows the box and waits until the user closes it.
    virtual MessageAnswer ask(const MessageRequest& request) = 0;

    void information(QWidget* parent, const QString& title, const QString& text);
    void exclamation(QWidget* parent, const QString& title, const QString& text);
    // Yes and No buttons with the given icon.
    MessageAnswer question(QWidget* parent, const QString& title, const QString& text,
                           MessageIcon icon = MessageIcon::Information);
};

// Real message boxes on the screen.
MessageBoxes& systemMessageBoxes();

} // namespace platform::desktop
