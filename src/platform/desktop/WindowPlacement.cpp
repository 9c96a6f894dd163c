#include "platform/desktop/WindowPlacement.h"

#include "platform/desktop/Twips.h"

#include <QEvent>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>

namespace platform::desktop {
namespace {

QSize frameExtra(const QWidget* window)
{
    return window->frameGeometry().size() - window->geometry().size();
}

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
    FrameWatch(QWidget* window, const OuterTwips& placement)
        : QObject(window), window_(window), placement_(placement), applied_(frameExtra(window))
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (watched == window_ && (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show)
            && frameExtra(window_) != applied_) {
            window_->removeEventFilter(this);
            window_->resize(clientSizeFor(window_, placement_));
            deleteLater();
        }
        return false;
    }

private:
    QWidget* window_;
    OuterTwips placement_;
    QSize applied_;
};

std::optional<double> number(const QString& part)
{
    bool ok = false;
    const double value = part.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

QString joined(const OuterTwips& p, const std::function<QString(double)>& text)
{
    return QStringList{text(p.left), text(p.top), text(p.width), text(p.height)}.join(QLatin1Char(','));
}

} // namespace

std::optional<OuterTwips> parsePlacement(const QString& text)
{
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
    return joined(placement, [](double value) { return QString::number(std::llround(value)); });
}

QString singlePlacementText(const OuterTwips& placement)
{
    return joined(placement, [](double value) {
        return QString::number(static_cast<double>(static_cast<float>(value)), 'g', 7).toUpper();
    });
}

OuterTwips outerTwips(const QWidget* window)
{
    const bool away = window->isMaximized() || window->isMinimized() || window->isFullScreen();
    const QRect client = away ? window->normalGeometry() : window->geometry();
    const QRect frame = window->frameGeometry();
    const QMargins margins(window->geometry().left() - frame.left(), window->geometry().top() - frame.top(),
                           frame.right() - window->geometry().right(),
                           frame.bottom() - window->geometry().bottom());
    const QRect outer = client.marginsAdded(margins);
    return {double(pixelsToTwips(outer.left())), double(pixelsToTwips(outer.top())),
            double(pixelsToTwips(outer.width())), double(pixelsToTwips(outer.height()))};
}

double clientHeightTwips(const QWidget* window)
{
    return pixelsToTwips(window->height());
}

void setOuterTwips(QWidget* window, const OuterTwips& placement)
{
    window->move(twipsToPixels(placement.left), twipsToPixels(placement.top));
    window->resize(clientSizeFor(window, placement));
    if (!window->isVisible() || frameExtra(window).isNull())
        new FrameWatch(window, placement);
}

} // namespace platform::desktop
