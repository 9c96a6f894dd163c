#include "reader/ReaderStatusBar.h"

#include "platform/desktop/Twips.h"

#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int StatusPanelWidth = 2880;  // twips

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
    status_->setFixedWidth(platform::desktop::twipsToPixels(StatusPanelWidth));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(msg_, 1);
    layout->addWidget(status_);
}

QLabel* ReaderStatusBar::panel(const QString& key) const
{
    if (key == msg_->objectName())
        return msg_;
    if (key == status_->objectName())
        return status_;
    return nullptr;
}

void ReaderStatusBar::setMessage(const QString& text)
{
    msg_->setText(text);
}

QString ReaderStatusBar::message() const
{
    return msg_->text();
}

QRect ReaderStatusBar::statusPanelRect() const
{
    return status_->geometry().translated(pos());
}
