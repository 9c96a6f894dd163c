#include "newsbar/TickerStrip.h"

#include "platform/PlainText.h"
#include "platform/desktop/ClassicFont.h"
#include "platform/desktop/Twips.h"

#include <QFontMetrics>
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
    placeView();
    update();
    showPointerFor(pointer_);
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
}

QString TickerStrip::caption(int index) const
{
    return shown_.value(index).Headline;
}

QColor TickerStrip::colourOf(int index) const
{
    return shown_.value(index).URL.isEmpty() ? PlainColour : LinkColour;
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
