// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "newsbar/StripAccessible.h"

#include "newsbar/HeadlineAccessible.h"
#include "newsbar/TickerStrip.h"

#include <QAccessibleWidget>
#include <QHash>

namespace {

// The strip with the headlines in view as its children. Qt's cache owns
// every interface; this one registers its headlines there and removes them
// again once they are out of view or belong to an earlier layout, so that
// the cache holds about as many headlines as the bar shows.
class StripAccessible : public QAccessibleWidget {
public:
    explicit StripAccessible(TickerStrip* strip) : QAccessibleWidget(strip, QAccessible::Grouping) {}

    ~StripAccessible() override { forget([](int) { return true; }); }

    int childCount() const override { return int(strip()->headlinesInView().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<int> inView = strip()->headlinesInView();
        if (index < 0 || index >= inView.size())
            return nullptr;
        return headline(inView[index]);
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const auto* headline = dynamic_cast<const HeadlineAccessible*>(child);
        if (!headline || !headline->isValid())
            return -1;
        return int(strip()->headlinesInView().indexOf(headline->label()));
    }

    QAccessibleInterface* childAt(int x, int y) const override
    {
        const int label = strip()->labelAt(strip()->mapFromGlobal(QPoint(x, y)));
        return strip()->isInView(label) ? headline(label) : nullptr;
    }

    QAccessibleInterface* focusChild() const override
    {
        const int label = strip()->focusedHeadline();
        return strip()->isInView(label) ? headline(label) : nullptr;
    }

private:
    TickerStrip* strip() const { return static_cast<TickerStrip*>(widget()); }

    QAccessibleInterface* headline(int label) const
    {
        if (layoutNumber_ != strip()->layoutNumber()) {
            forget([](int) { return true; });
            layoutNumber_ = strip()->layoutNumber();
        }
        if (const auto known = headlines_.constFind(label); known != headlines_.cend())
            return QAccessible::accessibleInterface(*known);
        forget([this](int shown) { return !strip()->isInView(shown); });
        auto* made = new HeadlineAccessible(strip(), label);
        headlines_.insert(label, QAccessible::registerAccessibleInterface(made));
        return made;
    }

    template <typename Gone>
    void forget(Gone gone) const
    {
        for (auto entry = headlines_.begin(); entry != headlines_.end();) {
            if (gone(entry.key())) {
                QAccessible::deleteAccessibleInterface(entry.value());
                entry = headlines_.erase(entry);
            } else {
                ++entry;
            }
        }
    }

    mutable QHash<int, QAccessible::Id> headlines_;  // by label
    mutable int layoutNumber_ = 0;
};

QAccessibleInterface* stripInterface(const QString& className, QObject* object)
{
    if (className == QLatin1String("TickerStrip") && object && object->isWidgetType())
        return new StripAccessible(static_cast<TickerStrip*>(object));
    return nullptr;
}

} // namespace

void makeStripAccessible(TickerStrip* strip)
{
    static const bool installed = [] {
        QAccessible::installFactory(stripInterface);
        return true;
    }();
    Q_UNUSED(installed);
    // Building a widget announces it, and the interface made then sees the
    // plain widget the strip still was.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(strip);
    if (made && !dynamic_cast<StripAccessible*>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
