// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newsbar/HeadlineAccessible.h"

#include "newsbar/TickerStrip.h"

#include <QWidget>
#include <QWindow>

// The layout number is taken now, so any later relayout of the strip makes this interface invalid.
HeadlineAccessible::HeadlineAccessible(TickerStrip* strip, int label)
    : strip_(strip), label_(label), layoutNumber_(strip->layoutNumber())
{
}

bool HeadlineAccessible::isValid() const
{
    // Valid only while the strip still exists (the QPointer turns null when it is destroyed), has
    // not been laid out again, and still has this label.
    return strip_ && strip_->layoutNumber() == layoutNumber_ && label_ < strip_->labelCount();
}

QWindow* HeadlineAccessible::window() const
{
    // The handle of the strip's top-level window, not of the strip itself.
    return strip_ ? strip_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* HeadlineAccessible::parent() const
{
    return strip_ ? QAccessible::queryAccessibleInterface(strip_) : nullptr;
}

QString HeadlineAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name || !isValid())
        return {};
    return strip_->caption(label_);
}

QRect HeadlineAccessible::rect() const
{
    if (!isValid())
        return {};
    // The label's rectangle is in strip coordinates; shifting it by the strip's global origin
    // gives screen coordinates.
    return strip_->labelRect(label_).translated(strip_->mapToGlobal(QPoint(0, 0)));
}

QAccessible::Role HeadlineAccessible::role() const
{
    if (isValid() && strip_->hasLink(label_))
        return QAccessible::Link;
    return QAccessible::StaticText;
}

QAccessible::State HeadlineAccessible::state() const
{
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.focused = strip_->focusedHeadline() == label_;
    state.linked = role() == QAccessible::Link;
    state.readOnly = true;
    // A headline scrolled out of view is reported as both offscreen and invisible.
    state.offscreen = !strip_->isInView(label_);
    state.invisible = state.offscreen;
    return state;
}

void* HeadlineAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Only the action interface is offered, which is how a press reaches doAction.
    if (type == QAccessible::ActionInterface)
        return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
}

QStringList HeadlineAccessible::actionNames() const
{
    return {pressAction()};
}

void HeadlineAccessible::doAction(const QString& actionName)
{
    // Validity is checked again, since the strip may have been laid out anew after the action was
    // offered.
    if (actionName == pressAction() && isValid())
        strip_->openHeadline(label_);
}

QStringList HeadlineAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName == pressAction())
        return {QStringLiteral("Return")};
    return {};
}
