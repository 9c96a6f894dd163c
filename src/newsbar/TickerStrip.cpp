// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newsbar/TickerStrip.h"

#include "newsbar/StripAccessible.h"
#include "platform/PlainText.h"
#include "platform/desktop/ClassicFont.h"
#include "platform/desktop/Twips.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <cstdlib>

using platform::desktop::pixelsToTwips;
using platform::desktop::twipsRect;
using platform::desktop::twipsToPixels;

namespace {

constexpr int LabelHeight = 225;
const QString TemplateCaption = QStringLiteral("TWgjp");
constexpr int MaxCutCaptions = 8;  // long captions kept cut at a time; a few are in view

// A ticker may carry a headline of any length; a label shows a line's worth.
TickerNews boundedHeadlines(TickerNews stories)
{
    for (TickerStory& story : stories)
        story.Headline = platform::shortened(story.Headline, platform::ShownTitleLength);
    return stories;
}

} // namespace

TickerStrip::TickerStrip(MeasureText measure, QWidget* parent)
    : QWidget(parent), measure_(std::move(measure))
{
    setObjectName(QStringLiteral("picTicker"));
    // Opaque, so that scrolling moves the pixels drawn and repaints only the
    // newly uncovered column.
    setAutoFillBackground(true);
    setMouseTracking(true);
    // Reached by Tab only: a click opens a headline and should leave the
    // focus where it was.
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(QStringLiteral("Headlines"));
    setFont(platform::desktop::msSansSerif(8.25, {.bold = true}));
    if (!measure_) {
        measure_ = [this](const QString& text) {
            return pixelsToTwips(QFontMetrics(font()).horizontalAdvance(text));
        };
    }

    // The template label, shown alone until the first layout.
    layout_.lefts = {300};
    layout_.widths = {555};
    shown_ = {TickerStory{TemplateCaption, {}}};
    labelTop_ = 60;
    placeView();
    makeStripAccessible(this);
}

void TickerStrip::layOut(const TickerNews& stories)
{
    shown_ = boundedHeadlines(stories);
    layout_ = layOutStrip(shown_, measure_, LabelHeight);
    pieces_.clear();
    labelTop_ = strip::LabelTop;
    height_ = layout_.height;
    width_ = layout_.width;
    // The first label is the template of the others: once it has shown the
    // link pointer, it and every label copied from it keep that pointer.
    if (!stories.isEmpty() && !stories.first().URL.isEmpty())
        firstHasLinkPointer_ = true;
    ++layoutNumber_;
    placeView();
    update();
    showPointerFor(pointer_);
    keepFocusInView();
    toldInView_.reset();
    tellAssistantsWhatIsInView();
}

void TickerStrip::setLeftTwips(int left)
{
    left_ = left;
    const int x = twipsToPixels(left_);
    const int dx = x - shownX_;
    if (dx == 0)
        return;
    shownX_ = x;
    if (std::abs(dx) < width())
        scroll(dx, 0);
    else
        update();
    showPointerFor(pointer_);
    keepFocusInView();
    tellAssistantsWhatIsInView();
}

QString TickerStrip::caption(int index) const
{
    return shown_.value(index).Headline;
}

bool TickerStrip::hasLink(int index) const
{
    return !shown_.value(index).URL.isEmpty();
}

QColor TickerStrip::colourOf(int index) const
{
    return hasLink(index) ? LinkColour : PlainColour;
}

bool TickerStrip::showsLinkPointer(int index) const
{
    return firstHasLinkPointer_ || !shown_.value(index).URL.isEmpty();
}

QRect TickerStrip::labelRect(int index) const
{
    return labelPixels(layout_, index, labelTop_, LabelHeight).translated(shownX_, 0);
}

int TickerStrip::labelAt(QPoint point) const
{
    const int index = firstLabelEndingAfter(layout_, point.x() - shownX_);
    if (index >= labelCount() || !labelRect(index).contains(point))
        return -1;
    return index;
}

bool TickerStrip::isInView(int index) const
{
    return index >= 0 && index < labelCount() && !shown_[index].Headline.isEmpty()
        && labelRect(index).intersects(rect());
}

// Only the few labels in view are looked at: the first by a binary search.
QList<int> TickerStrip::headlinesInView() const
{
    QList<int> inView;
    for (int index = firstLabelEndingAfter(layout_, -shownX_); index < labelCount(); ++index) {
        if (labelRect(index).left() >= width())
            break;
        if (isInView(index))
            inView.append(index);
    }
    return inView;
}

void TickerStrip::openHeadline(int index)
{
    emit headlinePressed(index, Qt::LeftButton);
}

void TickerStrip::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    for (int index = firstLabelEndingAfter(layout_, area.left() - shownX_); index < labelCount();
         ++index) {
        const QRect label = labelRect(index);
        if (label.left() > area.right())
            break;
        paintLabel(painter, index, label, area);
    }
    paintFocusMark(painter, area);
}

// A dotted frame around the headline the keyboard is on. Its dots are
// aligned to the strip, not to the area painted, so the pixels a scroll step
// moves match what a fresh paint draws, and a step paints at most the
// frame's uncovered column.
void TickerStrip::paintFocusMark(QPainter& painter, const QRect& area)
{
    const QRect mark = focusMarkRect();
    if (!mark.intersects(area))
        return;
    painter.setClipRect(area);
    painter.setBrushOrigin(shownX_, 0);
    const QBrush dots(colourOf(focused_), Qt::Dense4Pattern);
    painter.fillRect(QRect(mark.topLeft(), QSize(mark.width(), 1)), dots);
    painter.fillRect(QRect(mark.bottomLeft(), QSize(mark.width(), 1)), dots);
    painter.fillRect(QRect(mark.topLeft(), QSize(1, mark.height())), dots);
    painter.fillRect(QRect(mark.topRight(), QSize(1, mark.height())), dots);
}

QRect TickerStrip::focusMarkRect() const
{
    // After a new layout the index may be past the last label until the
    // focus has been moved.
    if (!hasFocus() || !showFocusMark_ || focused_ < 0 || focused_ >= labelCount())
        return {};
    return labelRect(focused_).adjusted(-2, -1, 2, 2);
}

// Draws the piece of a label that lies in `area`, the text at the top of the
// label as a label would show it.
void TickerStrip::paintLabel(QPainter& painter, int index, const QRect& label, const QRect& area)
{
    const QRect clip = label & area;
    if (clip.isEmpty())
        return;
    painter.setClipRect(clip);
    painter.setPen(colourOf(index));
    const QPointF start(label.left(), label.top() + QFontMetricsF(font()).ascent());
    const QString& caption = shown_[index].Headline;
    if (caption.size() > PieceLength)
        paintLongCaption(painter, index, start, clip);
    else
        painter.drawText(start, caption);
}

void TickerStrip::paintLongCaption(QPainter& painter, int index, QPointF start, const QRect& area)
{
    auto cut = pieces_.find(index);
    if (cut == pieces_.end()) {
        if (pieces_.size() >= MaxCutCaptions)
            pieces_.clear();
        cut = pieces_.insert(index, cutIntoPieces(shown_[index].Headline, QFontMetricsF(font())));
    }
    const auto [first, end] = cut->reaching(area.left() - start.x(), area.right() + 1 - start.x());
    for (int piece = first; piece < end; ++piece)
        painter.drawText(start + QPointF(cut->offsets[piece], 0), cut->texts[piece]);
}

void TickerStrip::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    const int index = labelAt(event->position().toPoint());
    if (index >= 0)
        emit headlinePressed(index, event->button());
}

void TickerStrip::mouseMoveEvent(QMouseEvent* event)
{
    pointer_ = event->position().toPoint();
    showPointerFor(pointer_);
    QWidget::mouseMoveEvent(event);
}

void TickerStrip::leaveEvent(QEvent* event)
{
    pointer_.reset();
    QWidget::leaveEvent(event);
}

void TickerStrip::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key == Qt::Key_Left || key == Qt::Key_Right)
        showFocusMarkNow();
    switch (key) {
    case Qt::Key_Right:
        moveFocus(+1);
        break;
    case Qt::Key_Left:
        moveFocus(-1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (isInView(focused_))
            openHeadline(focused_);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

// The focus comes to the strip also when the bar is activated; the frame
// then waits for the first key, as focus cues do on the desktop, so that
// the mouse user never sees it.
void TickerStrip::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    showFocusMark_ = event->reason() == Qt::TabFocusReason
        || event->reason() == Qt::BacktabFocusReason || event->reason() == Qt::ShortcutFocusReason;
    if (isInView(focused_))
        tellAssistantsOfFocus();
    else
        keepFocusInView();
}

void TickerStrip::showFocusMarkNow()
{
    if (showFocusMark_)
        return;
    showFocusMark_ = true;
    update(focusMarkRect());
}

// Left and Right go from headline to headline among those in view; at
// either end of the view the focus stays.
void TickerStrip::moveFocus(int step)
{
    const QList<int> inView = headlinesInView();
    const qsizetype at = inView.indexOf(focused_);
    if (at < 0) {
        keepFocusInView();
        return;
    }
    const qsizetype next = at + step;
    if (next >= 0 && next < inView.size())
        focusHeadline(inView[next]);
}

void TickerStrip::focusHeadline(int index)
{
    if (index == focused_)
        return;
    update(focusMarkRect());
    focused_ = index;
    update(focusMarkRect());
    tellAssistantsOfFocus();
}

// A focused headline that scrolls out of view on the left, or that a new
// layout or a restart takes away, hands the focus to the nearest headline
// in view; with none in view, the first one to come in takes it. While the
// focused headline is in view this costs one comparison per step.
void TickerStrip::keepFocusInView()
{
    if (!hasFocus() || isInView(focused_))
        return;
    const QList<int> inView = headlinesInView();
    if (inView.isEmpty())
        focusHeadline(-1);
    else
        focusHeadline(focused_ > inView.last() ? inView.last() : inView.first());
}

// Assistive technology asks for the headlines in view when told that they
// changed: once when a headline comes in or goes out, not at every step.
void TickerStrip::tellAssistantsWhatIsInView()
{
    if (!QAccessible::isActive())
        return;
    const QList<int> inView = headlinesInView();
    const std::pair<int, int> ends =
        inView.isEmpty() ? std::pair{-1, -1} : std::pair{inView.first(), inView.last()};
    if (toldInView_ == ends)
        return;
    toldInView_ = ends;
    QAccessibleEvent event(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

void TickerStrip::tellAssistantsOfFocus()
{
    if (!QAccessible::isActive() || !hasFocus())
        return;
    const qsizetype child = headlinesInView().indexOf(focused_);
    if (child < 0)
        return;
    QAccessibleEvent event(this, QAccessible::Focus);
    event.setChild(int(child));
    QAccessible::updateAccessibility(&event);
}

// The link pointer over a label that shows it, the ordinary one elsewhere.
// Labels slide under a pointer that stands still, so this follows scrolling.
void TickerStrip::showPointerFor(std::optional<QPoint> point)
{
    if (!point)
        return;
    const int index = labelAt(*point);
    const bool hand = index >= 0 && showsLinkPointer(index);
    if (hand == handShown_)
        return;
    handShown_ = hand;
    if (hand)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

// The widget spans the bar's width at the strip's height; the strip itself
// may be far wider and lie anywhere along it.
void TickerStrip::placeView()
{
    const int barWidth = parentWidget() ? parentWidget()->width() : twipsToPixels(width_);
    const QRect strip = twipsRect(0, top_, 0, height_);
    const QRect view(0, strip.top(), barWidth, strip.height());
    if (view != geometry())
        setGeometry(view);
}
