// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QPointer>

class TickerStrip;

// One headline of the strip as assistive technology sees it: its text, where
// it is drawn, a link or plain text, and a press that opens it as a click
// does. It names its label by index within one layout and turns invalid once
// the strip is laid out anew or gone.
class HeadlineAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    HeadlineAccessible(TickerStrip* strip, int label);

    int label() const { return label_; }

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QPointer<TickerStrip> strip_;
    int label_;
    int layoutNumber_;
};
