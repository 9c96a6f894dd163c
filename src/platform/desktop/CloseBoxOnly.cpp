#include "platform/desktop/CloseBoxOnly.h"

#include <QWidget>
#include <QWindow>

namespace platform::desktop {

void leaveOnlyTheCloseBox(QWidget* window)
{
    window->winId();  // the native window, so that its QWindow exists
    QWindow* handle = window->windowHandle();
    if (!handle)
        return;
    handle->setProperty(XcbWindowTypeProperty, XcbToolbarType);
    // The plugin reads the type when the flags change: change them and back.
    const Qt::WindowFlags flags = handle->flags();
    handle->setFlags(flags & ~Qt::WindowTitleHint);
    handle->setFlags(flags);
}

} // namespace platform::desktop
