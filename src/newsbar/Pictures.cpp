// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newsbar/Pictures.h"

#include <QLinearGradient>
#include <QPainter>

QPixmap newsPicture(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // Insetting by half a pixel keeps the antialiased outline inside the pixmap.
    const QRectF area = QRectF(QPointF(0, 0), size).adjusted(0.5, 0.5, -0.5, -0.5);
    QLinearGradient sky(area.topLeft(), area.bottomRight());
    sky.setColorAt(0, QColor(70, 110, 200));
    sky.setColorAt(1, QColor(20, 40, 120));
    // The corners are rounded by a sixth of the shorter side: about 7.8 pixels for a 48 by 48
    // picture, whose area is 47 wide.
    const qreal corner = qMin(area.width(), area.height()) / 6;
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky);
    painter.drawRoundedRect(area, corner, corner);

    // A page with a headline bar and lines of text.
    const QRectF page = area.adjusted(area.width() * 0.18, area.height() * 0.15,
                                      -area.width() * 0.18, -area.height() * 0.15);
    painter.setBrush(Qt::white);
    painter.drawRect(page);
    // The page is divided into seven line heights; the red headline bar starts half a line down
    // and is 1.2 lines tall.
    const qreal line = page.height() / 7;
    painter.setBrush(QColor(200, 30, 30));
    painter.drawRect(QRectF(page.left() + line / 2, page.top() + line / 2,
                            page.width() - line, line * 1.2));
    painter.setBrush(QColor(120, 120, 120));
    for (int row = 0; row < 3; ++row) {
        // Rows start 2.5, 3.9 and 5.3 lines down and are 0.6 lines tall, so the last ends at 5.9
        // of the page's 7.
        const qreal top = page.top() + line * (2.5 + row * 1.4);
        painter.drawRect(QRectF(page.left() + line / 2, top, page.width() - line, line * 0.6));
    }
    return picture;
}
