#pragma once

#include "newsbar/StripLayout.h"
#include "newsbar/TickerStory.h"

#include <QColor>
#include <QList>
#include <QWidget>

class HeadlineLabel;

// The strip of headlines that slides across the bar. Its position and size
// are kept in twips and drawn rounded to pixels; the labels are its children,
// so moving the strip moves them all at the cost of one widget move.
class TickerStrip : public QWidget {
    Q_OBJECT
public:
    static inline const QColor LinkColour{51, 51, 152};
    static inline const QColor PlainColour{0, 0, 0};

    // `measure` gives a headline's width in twips; empty: measured in the labels' font.
    explicit TickerStrip(MeasureText measure, QWidget* parent = nullptr);

    // Replaces every label but the first by a fresh row for `stories`. The
    // strip's left edge stays where it is.
    void layOut(const TickerNews& stories);

    int leftTwips() const { return left_; }
    int widthTwips() const { return width_; }
    int heightTwips() const { return height_; }
    void setLeftTwips(int left);

    int labelCount() const { return labels_.size(); }
    HeadlineLabel* label(int index) const { return labels_.value(index); }
    int labelLeftTwips(int index) const { return layout_.lefts.value(index); }
    int labelWidthTwips(int index) const { return layout_.widths.value(index); }

signals:
    void headlinePressed(int index, Qt::MouseButton button);

private:
    HeadlineLabel* addLabel();
    void showLinkLook(HeadlineLabel* label, const TickerStory& story);
    void placeLabel(int index);
    void placeStrip();

    MeasureText measure_;
    QList<HeadlineLabel*> labels_;
    StripLayout layout_;
    int left_ = 0;
    int top_ = 480;
    int width_ = 8175;
    int height_ = 375;
};
