#pragma once

#include <QtGlobal>

// The X server's key map, read through the display the application runs on (X11 only).
namespace XkbKeymap {

// The key symbol on level 0 of the first group of an X key code (the key without Shift in the first layout);
// 0 when the application has no X display or the code names no key.
quint32 levelZeroKeysym(quint32 keycode);

} // namespace XkbKeymap
