#include "platform/desktop/ClassicFont.h"

#include <QStringList>

namespace platform::desktop {
namespace {

// Where the face itself is missing, faces of about its width come first, so
// that the texts still fit their labels; then any sans-serif face.
QFont faceWithFallback(const QString& face, qreal pointSize, FontStyle style)
{
    QFont font;
    font.setFamilies({face, QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setBold(style.bold);
    font.setUnderline(style.underline);
    return font;
}

} // namespace

QFont msSansSerif(qreal pointSize, FontStyle style)
{
    return faceWithFallback(QStringLiteral("MS Sans Serif"), pointSize, style);
}

QFont tahoma(qreal pointSize, FontStyle style)
{
    return faceWithFallback(QStringLiteral("Tahoma"), pointSize, style);
}

} // namespace platform::desktop
