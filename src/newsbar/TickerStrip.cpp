#include "newsbar/TickerStrip.h"

#include "newsbar/HeadlineLabel.h"
#include "platform/desktop/ClassicFont.h"
#include "platform/desktop/Twips.h"

#include <QFontMetrics>

using platform::desktop::pixelsToTwips;
using platform::desktop::twipsRect;

namespace {

constexpr int LabelHeight = 225;
const QString TemplateCaption = QStringLiteral("TWgjp");

} // namespace

TickerStrip::TickerStrip(MeasureText measure, QWidget* parent)
    : QWidget(parent), measure_(std::move(measure))
{
    setObjectName(QStringLiteral("picTicker"));
    setAutoFillBackground(true);  // an opaque strip is moved by copying pixels, not repainting
    setFont(platform::desktop::msSansSerif(8.25, {.bold = true}));
    if (!measure_) {
        measure_ = [this](const QString& text) {
            return pixelsToTwips(QFontMetrics(font()).horizontalAdvance(text));
        };
    }

    // The template label, shown alone until the first layout.
    HeadlineLabel* first = addLabel();
    first->setText(TemplateCaption);
    layout_.lefts = {300};
    layout_.widths = {555};
    first->setGeometry(twipsRect(300, 60, 555, LabelHeight));
    placeStrip();
}

void TickerStrip::layOut(const TickerNews& stories)
{
    while (labels_.size() > 1)
        delete labels_.takeLast();

    layout_ = layOutStrip(stories, measure_, LabelHeight);
    height_ = layout_.height;
    width_ = layout_.width;

    for (int i = 0; i < stories.size(); ++i) {
        HeadlineLabel* label = i == 0 ? labels_.first() : addLabel();
        showLinkLook(label, stories[i]);
        label->setText(stories[i].Headline);
        placeLabel(i);
        label->show();
    }
    placeStrip();
}

void TickerStrip::setLeftTwips(int left)
{
    left_ = left;
    placeStrip();
}

// A new label copies the first one as it is now: font, colour and pointer.
HeadlineLabel* TickerStrip::addLabel()
{
    auto* label = new HeadlineLabel(labels_.size(), this);
    if (!labels_.isEmpty()) {
        const HeadlineLabel* first = labels_.first();
        label->setPalette(first->palette());
        if (first->testAttribute(Qt::WA_SetCursor))
            label->setCursor(first->cursor());
    }
    connect(label, &HeadlineLabel::pressed, this, &TickerStrip::headlinePressed);
    labels_.append(label);
    return label;
}

// A headline with a link is drawn as one and shows the link pointer; one
// without is black and keeps whatever pointer it had.
void TickerStrip::showLinkLook(HeadlineLabel* label, const TickerStory& story)
{
    QPalette palette = label->palette();
    if (!story.URL.isEmpty()) {
        label->setCursor(Qt::PointingHandCursor);
        palette.setColor(QPalette::WindowText, LinkColour);
    } else {
        palette.setColor(QPalette::WindowText, PlainColour);
    }
    label->setPalette(palette);
}

void TickerStrip::placeLabel(int index)
{
    labels_[index]->setGeometry(twipsRect(layout_.lefts[index], strip::LabelTop,
                                          layout_.widths[index], LabelHeight));
}

void TickerStrip::placeStrip()
{
    const QRect shown = twipsRect(left_, top_, width_, height_);
    if (shown != geometry())
        setGeometry(shown);
}
