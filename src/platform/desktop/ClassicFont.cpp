#include "platform/desktop/ClassicFont.h"

#include <QStringList>

namespace platform::desktop {

QFont msSansSerif(qreal pointSize, FontStyle style)
{
    QFont font;
    // Where the face itself is missing, faces of about its width come first,
    // so that the texts still fit their labels; then any sans-serif face.
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    return font;
}

} // namespace platform::desktop
