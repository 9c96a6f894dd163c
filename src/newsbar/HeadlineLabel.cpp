/*
 * A plain-text, top-left label that accepts each mouse press and reports it through pressed, with
 * its index and the button.
 */
#include "newsbar/HeadlineLabel.h"

#include <QMouseEvent>

HeadlineLabel::HeadlineLabel(int index, QWidget* parent) : QLabel(parent), index_(index)
{
    setObjectName(QStringLiteral("lblItem"));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void HeadlineLabel::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit pressed(index_, event->button());
}
