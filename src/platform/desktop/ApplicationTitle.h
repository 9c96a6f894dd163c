#pragma once

#include <QString>

namespace platform::desktop {

// The application's title: the title of its message boxes when no window caption fits.
inline QString applicationTitle() { return QStringLiteral("Headliner"); }

} // namespace platform::desktop
