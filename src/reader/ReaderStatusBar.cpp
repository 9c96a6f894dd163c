// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader/ReaderStatusBar.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

QLabel* addPanel(QWidget* bar, const QString& key)
{
    auto* panel = new QLabel(bar);
    panel->setObjectName(key);
    panel->setTextFormat(Qt::PlainText);
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Sunken);
    // Long addresses are cut off instead of widening the window.
    panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return panel;
}

} // namespace

ReaderStatusBar::ReaderStatusBar(QWidget* parent)
    : QWidget(parent), msg_(addPanel(this, QStringLiteral("msg"))), status_(addPanel(this, QStringLiteral("status")))
{
    setObjectName(QStringLiteral("stbStatus"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    // Half each: the news tree docks over the reader's right edge, and the
    // progress bar over "status" stays in sight beside it.
    layout->addWidget(msg_, 1);
    layout->addWidget(status_, 1);
}

void ReaderStatusBar::setMessage(const QString& text)
{
    msg_->setText(text);
}

QString ReaderStatusBar::message() const
{
    return msg_->text();
}

void ReaderStatusBar::setStatus(const QString& text)
{
    status_->setText(text);
}

QString ReaderStatusBar::status() const
{
    return status_->text();
}

QRect ReaderStatusBar::statusPanelRect() const
{
    return status_->geometry().translated(pos());
}
