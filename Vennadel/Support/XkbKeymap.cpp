#include "XkbKeymap.h"

#include <QGuiApplication>

#include <QtGui/qguiapplication_platform.h>

// Last: the X headers define names such as KeyPress and None as macros.
#if QT_CONFIG(xcb)
#include <X11/XKBlib.h>
#endif

namespace XkbKeymap {

quint32 levelZeroKeysym(quint32 keycode)
{
#if QT_CONFIG(xcb)
    if (keycode < 8 || keycode > 255)
        return 0;
    auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display *display = x11 ? x11->display() : nullptr;
    if (!display)
        return 0;
    return quint32(XkbKeycodeToKeysym(display, KeyCode(keycode), 0, 0));
#else
    Q_UNUSED(keycode);
    return 0;
#endif
}

} // namespace XkbKeymap
