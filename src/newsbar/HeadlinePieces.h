// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class QFontMetricsF;

// A long headline cut into pieces of a few hundred characters, each with its
// distance from the headline's start in pixels. Painting the few columns of
// a headline that come into view then lays out one or two pieces, not the
// whole text: a ticker may hold a single headline of a million characters.
struct HeadlinePieces {
    QStringList texts;
    QList<qreal> offsets;  // where each piece starts, from the headline's start

    // The pieces that reach into [from, to), pixels from the headline's start:
    // the first one's index and the index after the last.
    std::pair<int, int> reaching(qreal from, qreal to) const;
};

inline constexpr qsizetype PieceLength = 256;

// Cuts `text` at every PieceLength characters, never between the two halves
// of a surrogate pair. Linear in the text.
HeadlinePieces cutIntoPieces(const QString& text, const QFontMetricsF& metrics);
