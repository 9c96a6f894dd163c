// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/desktop/WindowPlacement.h"

#include "platform/desktop/Twips.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace platform::desktop {
namespace {

// The frame's extra size over the client area, which stays 0 × 0 before the window manager has
// framed the window.
QSize frameExtra(const QWidget* window)
{
    return window->frameGeometry().size() - window->geometry().size();
}

// Outer width 6000 twips is 400 pixels; with a frame 10 pixels wider than the client, the client
// gets 390, and never less than 1.
QSize clientSizeFor(const QWidget* window, const OuterTwips& placement)
{
    const QSize extra = frameExtra(window);
    return QSize(std::max(1, twipsToPixels(placement.width) - extra.width()),
                 std::max(1, twipsToPixels(placement.height) - extra.height()));
}

// Sets the size again when the frame around the window changes after the
// placement was applied, then goes away.
class FrameWatch : public QObject {
public:
    // applied_ keeps the frame size at the time the placement was set, so a change from it can be
    // seen later; as the window's child, the watch goes with it.
    FrameWatch(QWidget* window, const OuterTwips& placement)
        : QObject(window), window_(window), placement_(placement), applied_(frameExtra(window))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        // The first move, resize or show after which the frame differs (for instance 0 × 0 then 10
        // × 30) brings the size set again with the real frame.
        if (watched == window_ && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)
            && frameExtra(window_) != applied_) {
            // The filter is removed before resizing, so the resize's own events do not bring it
            // back in; deleteLater waits until the watch is out of its own event filter.
            window_->removeEventFilter(this);
            window_->resize(clientSizeFor(window_, placement_));
            deleteLater();
        }
        // Never stops an event: the window still gets each one.
        return false;
    }

private:
    QWidget* window_;
    OuterTwips placement_;
    QSize applied_;
};

// Beyond this no screen reaches (a 16-bit pixel coordinate, in twips), and
// the pixel arithmetic of a window must not overflow.
constexpr double MaxTwips = 32767.0 * 15;

// Blanks around a part are allowed; "abc", an empty part, infinity, NaN or anything beyond
// MaxTwips (491505) gives nothing.
std::optional<double> number(const QString& part)
{
    bool ok = false;
    const double value = part.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > MaxTwips)
        return std::nullopt;
    return value;
}

// The screen showing most of `frame`, else the one nearest to it.
QScreen* screenFor(const QRect& frame)
{
    // Before any screen is measured the best is the primary screen, which is what stays when there
    // are no screens at all.
    QScreen* best = QGuiApplication::primaryScreen();
    // An overlap of -1 lets the first screen win even when the window touches no screen.
    qint64 bestOverlap = -1;
    qint64 bestDistance = std::numeric_limits<qint64>::max();
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        const QRect shared = area.intersected(frame);
        const qint64 overlap = shared.isEmpty() ? 0 : qint64(shared.width()) * shared.height();
        const QPoint gap = area.center() - frame.center();
        // The squared distance between centres is enough for comparing, so no square root is
        // taken.
        const qint64 distance = qint64(gap.x()) * gap.x() + qint64(gap.y()) * gap.y();
        // With no overlap anywhere, for a window off every screen, all screens tie at 0 and the
        // nearest centre wins.
        if (overlap > bestOverlap || (overlap == bestOverlap && distance < bestDistance)) {
            best = screen;
            bestOverlap = overlap;
            bestDistance = distance;
        }
    }
    return best;
}

QString joined(const OuterTwips& p, const std::function<QString(double)>& text)
{
    // Always left, top, width, height, joined by commas without blanks.
    return QStringList{text(p.left), text(p.top), text(p.width), text(p.height)}.join(QLatin1Char(','));
}

} // namespace

std::optional<OuterTwips> parsePlacement(const QString& text)
{
    // "1,2,3" gives three parts and a trailing comma gives five, so both come back as nothing, and
    // so does an empty text, which gives one part.
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    const auto left = number(parts.at(0));
    const auto top = number(parts.at(1));
    const auto width = number(parts.at(2));
    const auto height = number(parts.at(3));
    if (!left || !top || !width || !height)
        return std::nullopt;
    return OuterTwips{*left, *top, *width, *height};
}

QString placementText(const OuterTwips& placement)
{
    // llround rounds halves away from zero: 100.5 is written "101" and -0.5 "-1".
    return joined(placement, [](double value) { return QString::number(std::llround(value)); });
}

QString singlePlacementText(const OuterTwips& placement)
{
    return joined(placement, [](double value) {
        // The value goes through float and is written to seven significant digits: 1234.56789
        // becomes "1234.568"; toUpper makes any exponent's "e" an "E".
        return QString::number(static_cast<double>(static_cast<float>(value)), 'g', 7).toUpper();
    });
}

OuterTwips outerTwips(const QWidget* window)
{
    // In these states the client rectangle is the normal one, so a maximised window stores the
    // place it goes back to.
    const bool away = window->isMaximized() || window->isMinimized() || window->isFullScreen();
    const QRect client = away ? window->normalGeometry() : window->geometry();
    const QRect frame = window->frameGeometry();
    // The frame's thickness on each side, taken from the current frame: a client at (105, 130) in
    // a frame at (100, 100) has 5 on the left and 30 at the top.
    const QMargins margins(window->geometry().left() - frame.left(), window->geometry().top() - frame.top(),
                           frame.right() - window->geometry().right(),
                           frame.bottom() - window->geometry().bottom());
    // The thicknesses are added around the client rectangle, which may be the normal one, to give
    // the outer rectangle.
    const QRect outer = client.marginsAdded(margins);
    return {double(pixelsToTwips(outer.left())), double(pixelsToTwips(outer.top())),
            double(pixelsToTwips(outer.width())), double(pixelsToTwips(outer.height()))};
}

double clientHeightTwips(const QWidget* window)
{
    // The height is that of the client area alone, without the frame, at 15 twips to a pixel.
    return pixelsToTwips(window->height());
}

void keepOnScreen(QWidget* window)
{
    const QRect frame = window->frameGeometry();
    // The screen is chosen by the frame, as the stored placement is an outer rectangle.
    QScreen* screen = screenFor(frame);
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    const QSize extra = frameExtra(window);
    // The outer size is cut to the screen's free area: a frame 2000 pixels wide on a 1920-pixel
    // area becomes 1920, and the client 1920 less the frame's extra.
    const QSize outer(std::min(frame.width(), area.width()), std::min(frame.height(), area.height()));
    if (outer != frame.size())
        window->resize(std::max(1, outer.width() - extra.width()), std::max(1, outer.height() - extra.height()));
    // QRect's right() is its last pixel, hence the +1: on an area from 0 to 1919 an 800-pixel
    // window at 1500 moves to 1120.
    const int left = std::clamp(frame.left(), area.left(), area.right() + 1 - outer.width());
    const int top = std::clamp(frame.top(), area.top(), area.bottom() + 1 - outer.height());
    // By how much, not where to: before the window is framed, move() may
    // place the client area or the frame.
    if (left != frame.left() || top != frame.top())
        window->move(window->pos() + QPoint(left - frame.left(), top - frame.top()));
}

void setOuterTwips(QWidget* window, const OuterTwips& placement)
{
    // The move is in pixels; before the window is framed it may place the client area or the
    // frame.
    window->move(twipsToPixels(placement.left), twipsToPixels(placement.top));
    // The client size takes away the frame as known now, which may still be 0 × 0.
    window->resize(clientSizeFor(window, placement));
    // A hidden or not yet framed window gets a watch that sets the size again once the frame is
    // there; a framed, visible one needs none.
    if (!window->isVisible() || frameExtra(window).isNull())
        new FrameWatch(window, placement);
}

} // namespace platform::desktop
