#include "platform/desktop/ClassicFont.h"

namespace platform::desktop {

QFont msSansSerif(qreal pointSize, FontStyle style)
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    return font;
}

} // namespace platform::desktop
