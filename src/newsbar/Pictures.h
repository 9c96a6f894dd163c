#pragma once

#include <QPixmap>
#include <QSize>

// The small news picture the bar and the first-run windows show, drawn at
// the size asked for.
QPixmap newsPicture(QSize size);
