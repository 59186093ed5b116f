#include "platform/win32/window_procedure.h"

#include "platform/dialog.h"
#include "platform/win_app.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace {

// Properties rather than a table of our own: they go with the window, and
// Windows removes none of them behind our back.
constexpr const wchar_t* kObjectProperty = L"Quorlin.Object";
constexpr const wchar_t* kProcedureProperty = L"Quorlin.Procedure";

bool IsTopLevel(HWND window) {
    return (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) == 0;
}

LRESULT CALLBACK RouteThroughObject(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const WNDPROC original = OriginalProcedure(window);
    auto* object = static_cast<CWnd*>(GetPropW(window, kObjectProperty));
    if (message == WM_NCDESTROY) {
        // The window goes; its object stays behind with no window.
        RemovePropW(window, kObjectProperty);
        RemovePropW(window, kProcedureProperty);
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        if (object != nullptr && object->m_hWnd == window) {
            object->m_hWnd = nullptr;
        }
        return CallWindowProcW(original, window, message, wParam, lParam);
    }
    if (message == WM_HELP && object != nullptr && IsTopLevel(window)) {
        // A control's F1 arrives here through its dialog, and a message box's
        // through its owner.
        AfxHelpKeyPressed(window);
        return TRUE;
    }
    if (object != nullptr) {
        return object->WindowProc(message, wParam, lParam);
    }
    return CallWindowProcW(original, window, message, wParam, lParam);
}

}  // namespace

WNDPROC OriginalProcedure(HWND window) {
    return reinterpret_cast<WNDPROC>(GetPropW(window, kProcedureProperty));
}

CWnd* ws::AttachedObject(HWND window) {
    return window != nullptr ? static_cast<CWnd*>(GetPropW(window, kObjectProperty)) : nullptr;
}

void ws::AttachObject(HWND window, CWnd* object) {
    if (window == nullptr) {
        return;
    }
    if (object == nullptr) {
        // The routing stays until the window goes; with no object it only
        // passes the messages on.
        RemovePropW(window, kObjectProperty);
        return;
    }
    if (OriginalProcedure(window) == nullptr) {
        const auto original = reinterpret_cast<HANDLE>(GetWindowLongPtrW(window, GWLP_WNDPROC));
        SetPropW(window, kProcedureProperty, original);
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&RouteThroughObject));
    }
    SetPropW(window, kObjectProperty, object);
}

LRESULT ws::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The window's procedure is the route through its object.
    return window != nullptr ? SendMessageW(window, message, wParam, lParam) : 0;
}

LRESULT ws::DefaultProcessing(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window == nullptr) {
        return 0;
    }
    if (const WNDPROC original = OriginalProcedure(window)) {
        return CallWindowProcW(original, window, message, wParam, lParam);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
