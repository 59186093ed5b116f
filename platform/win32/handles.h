// The framework's handles on this backend: the system's own handles, which the
// framework holds as opaque pointers. The system keeps the record of every
// window, menu, paint and icon; the backend keeps none of its own.
#pragma once

#include "platform/backend_interface/neutral_types.h"
#include "platform/win32/windows_api.h"

inline HWND SystemHandle(ws::Window* window) {
    return reinterpret_cast<HWND>(window);
}
inline ws::Window* Handle(HWND window) {
    return reinterpret_cast<ws::Window*>(window);
}

inline HMENU SystemHandle(ws::Menu* menu) {
    return reinterpret_cast<HMENU>(menu);
}
inline ws::Menu* Handle(HMENU menu) {
    return reinterpret_cast<ws::Menu*>(menu);
}

inline HDC SystemHandle(ws::PaintContext* context) {
    return reinterpret_cast<HDC>(context);
}
inline ws::PaintContext* Handle(HDC context) {
    return reinterpret_cast<ws::PaintContext*>(context);
}

inline HICON SystemHandle(const ws::Icon* icon) {
    return reinterpret_cast<HICON>(const_cast<ws::Icon*>(icon));
}
inline const ws::Icon* Handle(HICON icon) {
    return reinterpret_cast<const ws::Icon*>(icon);
}

inline ws::Rect Neutral(const RECT& rect) {
    return {rect.left, rect.top, rect.right, rect.bottom};
}
