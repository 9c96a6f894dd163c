// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "newsbar/HeadlinePieces.h"
#include "newsbar/StripLayout.h"
#include "newsbar/TickerStory.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QPoint>
#include <QWidget>

#include <optional>
#include <utility>

// The strip of headlines that slides across the bar. Its position and size
// are kept in twips; the labels on it are laid out once per load and drawn
// by the strip itself, only those in view. The widget is a fixed window onto
// the strip: a scroll step moves the pixels already drawn and paints only the
// column that comes into view, so a step costs the same for 50 headlines as
// for 20,000.
//
// The headlines in view can be reached from the keyboard (Left and Right
// move between them, Enter opens one as a press of the left button does)
// and are offered to assistive technology as items of their own.
class TickerStrip : public QWidget {
    Q_OBJECT
public:
    static inline const QColor LinkColour{51, 51, 152};
    static inline const QColor PlainColour{0, 0, 0};

    // `measure` gives a headline's width in twips; empty: measured in the labels' font.
    explicit TickerStrip(MeasureText measure, QWidget* parent = nullptr);

    // Lays out a fresh row of labels for `stories`, each headline cut to
    // platform::ShownTitleLength characters, so that no headline's length
    // weighs on measuring or painting. The strip's left edge stays where it is.
    void layOut(const TickerNews& stories);

    // The strip as laid out, in twips within the bar.
    int leftTwips() const { return left_; }
    int widthTwips() const { return width_; }
    int heightTwips() const { return height_; }
    void setLeftTwips(int left);

    // The labels: label i shows story i of the last layout.
    int labelCount() const { return int(layout_.lefts.size()); }
    QString caption(int index) const;
    int labelLeftTwips(int index) const { return layout_.lefts.value(index); }
    int labelWidthTwips(int index) const { return layout_.widths.value(index); }
    bool hasLink(int index) const;
    QColor colourOf(int index) const;
    bool showsLinkPointer(int index) const;
    // Where label `index` is drawn, in this widget's pixels (it may lie out of view).
    QRect labelRect(int index) const;
    // The label under `point` (this widget's pixels), or -1.
    int labelAt(QPoint point) const;
    // Counts the layouts made, so that what refers to a label by its index
    // can tell that the label it meant is gone.
    int layoutNumber() const { return layoutNumber_; }

    // The labels at least partly in view that show a headline, left to right.
    QList<int> headlinesInView() const;
    bool isInView(int index) const;
    // The headline the keyboard is on while the strip has the focus, or -1.
    int focusedHeadline() const { return hasFocus() ? focused_ : -1; }
    // What a press of the left button on label `index` does.
    void openHeadline(int index);

signals:
    void headlinePressed(int index, Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void paintLabel(QPainter& painter, int index, const QRect& label, const QRect& area);
    void paintLongCaption(QPainter& painter, int index, QPointF start, const QRect& area);
    void placeView();
    void showPointerFor(std::optional<QPoint> point);
    void paintFocusMark(QPainter& painter, const QRect& area);
    QRect focusMarkRect() const;
    void showFocusMarkNow();
    void moveFocus(int step);
    void focusHeadline(int index);
    void keepFocusInView();
    void tellAssistantsWhatIsInView();
    void tellAssistantsOfFocus();

    MeasureText measure_;
    StripLayout layout_;
    TickerNews shown_;  // the stories the labels show, kept across a failed load
    QHash<int, HeadlinePieces> pieces_;  // long captions in view, cut for painting
    int labelTop_ = strip::LabelTop;
    bool firstHasLinkPointer_ = false;
    int left_ = 0;
    int top_ = 480;
    int width_ = 8175;
    int height_ = 375;
    int shownX_ = 0;  // the pixel the strip's left edge was last drawn at
    std::optional<QPoint> pointer_;  // where the mouse pointer is over the strip
    bool handShown_ = false;
    int layoutNumber_ = 0;
    int focused_ = -1;  // the label the keyboard is on; kept in view while focused
    bool showFocusMark_ = false;
    std::optional<std::pair<int, int>> toldInView_;  // the first and last headline in view last told
};
