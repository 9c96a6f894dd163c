// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/ClassicFont.h"

#include <QStringList>

namespace platform::desktop {

namespace {

// Where the face itself is missing, faces of about its width come first, so
// that the texts still fit their controls; then any sans-serif face.
QFont classicFace(const QStringList& faces, qreal pointSize, FontStyle style)
{
    QFont font;
    font.setFamilies(faces + QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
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
    return classicFace({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif")},
                       pointSize, style);
}

QFont tahoma(qreal pointSize, FontStyle style)
{
    return classicFace({QStringLiteral("Tahoma")}, pointSize, style);
}

} // namespace platform::desktop
