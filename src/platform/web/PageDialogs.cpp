// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web/PageDialogs.h"

#include "platform/PlainText.h"
#include "platform/desktop/ApplicationTitle.h"

#include <QMessageBox>
#include <QUrl>
#include <QWidget>

namespace platform::web {
namespace {

QString originText(const QUrl& origin)
{
    return origin.toDisplayString(QUrl::RemoveUserInfo);
}

// A page's text can be megabytes long, and laying out all of it would hold
// the program as surely as a modal box: it is cut to a box's measure.
QString boxText(const QString& message)
{
    return platform::shortened(message, PageDialogs::MaxMessageLength);
}

QString boxTitle(QWidget* parent)
{
    const QString caption = parent ? parent->window()->windowTitle() : QString();
    return caption.isEmpty() ? platform::desktop::applicationTitle() : caption;
}

} // namespace

PageDialogs::PageDialogs(std::function<QWidget*()> boxParent, QObject* parent)
    : QObject(parent)
    , boxParent_(std::move(boxParent))
{
}

void PageDialogs::startPage()
{
    shownThisPage_ = false;
}

void PageDialogs::notice(const QUrl& origin, const QString& message)
{
    showOnce(tr("The page at %1 says:").arg(originText(origin)) + QStringLiteral("\n\n")
             + boxText(message));
}

void PageDialogs::question(const QUrl& origin, const QString& message)
{
    showOnce(tr("The page at %1 asks:").arg(originText(origin)) + QStringLiteral("\n\n")
             + boxText(message) + QStringLiteral("\n\n")
             + tr("It was answered \"Cancel\". Open the page in your web browser to answer it yourself."));
}

void PageDialogs::showOnce(const QString& text)
{
    if (shownThisPage_ || openBox_)
        return;
    shownThisPage_ = true;
    QWidget* parent = boxParent_ ? boxParent_() : nullptr;
    auto* box = new QMessageBox(QMessageBox::Information, boxTitle(parent), QString(), QMessageBox::Ok,
                                parent ? parent->window() : nullptr);
    // Whatever the page wrote is shown as it is, never as markup.
    box->setTextFormat(Qt::PlainText);
    box->setText(text);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->setWindowModality(Qt::NonModal);
    openBox_ = box;
    box->show();
}

} // namespace platform::web
