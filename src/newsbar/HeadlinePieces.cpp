// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newsbar/HeadlinePieces.h"

#include <QFontMetricsF>

#include <algorithm>

HeadlinePieces cutIntoPieces(const QString& text, const QFontMetricsF& metrics)
{
    HeadlinePieces pieces;
    qreal offset = 0;
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = std::min(start + PieceLength, text.size());
        if (end < text.size() && text.at(end - 1).isHighSurrogate())
            ++end;
        const QString piece = text.mid(start, end - start);
        pieces.texts.append(piece);
        pieces.offsets.append(offset);
        offset += metrics.horizontalAdvance(piece);
        start = end;
    }
    return pieces;
}

std::pair<int, int> HeadlinePieces::reaching(qreal from, qreal to) const
{
    // A glyph may reach a little beyond its piece: take one piece more on the left.
    const auto after = std::upper_bound(offsets.cbegin(), offsets.cend(), from);
    const int first = std::max(0, int(after - offsets.cbegin()) - 2);
    const auto end = std::lower_bound(offsets.cbegin(), offsets.cend(), to);
    return {first, int(end - offsets.cbegin())};
}
