#pragma once

#include <QFont>

namespace platform::desktop {

struct FontStyle {
    bool bold = false;
    bool underline = false;
};

// "MS Sans Serif" at the given size; where that face is not installed the
// font system picks its ordinary sans-serif face instead.
QFont msSansSerif(qreal pointSize, FontStyle style = {});
// "Tahoma" at the given size, with the same fallback as msSansSerif.
QFont tahoma(qreal pointSize, FontStyle style = {});

} // namespace platform::desktop
