#include "platform/win32/window_procedure.h"

#include "platform/backend_interface/window_events.h"
#include "platform/backend_interface/window_system.h"
#include "platform/win32/handles.h"

namespace {

// Properties rather than a table of our own: they go with the window, and
// Windows removes none of them behind our back.
constexpr const wchar_t* kObjectProperty = L"Quorlin.Object";
constexpr const wchar_t* kProcedureProperty = L"Quorlin.Procedure";

CWnd* ObjectOf(HWND window) {
    return static_cast<CWnd*>(GetPropW(window, kObjectProperty));
}

bool IsTopLevel(HWND window) {
    return (GetWindowLongPtrW(window, GWL_STYLE) & WS_CHILD) == 0;
}

// The keys held with the key whose message is being handled.
unsigned HeldModifiers() {
    const auto down = [](int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; };
    return (down(VK_SHIFT) ? ws::kShiftKey : 0u) | (down(VK_CONTROL) ? ws::kControlKey : 0u) |
           (down(VK_MENU) ? ws::kAltKey : 0u);
}

LRESULT CALLBACK RouteThroughObject(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const WNDPROC original = OriginalProcedure(window);
    CWnd* object = ObjectOf(window);
    if (message == WM_NCDESTROY) {
        // The window goes; its object stays behind with no window.
        RemovePropW(window, kObjectProperty);
        RemovePropW(window, kProcedureProperty);
        SetWindowLongPtrW(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(original));
        if (object != nullptr) {
            ws::WindowDestroyed(*object, Handle(window));
        }
        return CallWindowProcW(original, window, message, wParam, lParam);
    }
    if (message == WM_HELP && object != nullptr && IsTopLevel(window)) {
        // A control's F1 arrives here through its dialog, and a message box's
        // through its owner. The system sends it for Shift+F1 and Ctrl+F1 too;
        // the framework says which is help.
        ws::HelpKeyPressed(Handle(window), HeldModifiers());
        return TRUE;
    }
    if (object != nullptr) {
        return ws::DeliverMessage(*object, message, wParam, lParam);
    }
    return CallWindowProcW(original, window, message, wParam, lParam);
}

}  // namespace

WNDPROC OriginalProcedure(HWND window) {
    return reinterpret_cast<WNDPROC>(GetPropW(window, kProcedureProperty));
}

CWnd* ws::AttachedObject(Window* window) {
    return window != nullptr ? ObjectOf(SystemHandle(window)) : nullptr;
}

void ws::AttachObject(Window* handle, CWnd* object) {
    HWND window = SystemHandle(handle);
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

ws::Result ws::Send(Window* window, Message message, WParam wParam, LParam lParam) {
    // The window's procedure is the route through its object.
    return window != nullptr ? SendMessageW(SystemHandle(window), message, wParam, lParam) : 0;
}

ws::Result ws::DefaultProcessing(Window* handle, Message message, WParam wParam, LParam lParam) {
    HWND window = SystemHandle(handle);
    if (window == nullptr) {
        return 0;
    }
    if (const WNDPROC original = OriginalProcedure(window)) {
        return CallWindowProcW(original, window, message, wParam, lParam);
    }
    return DefWindowProcW(window, message, wParam, lParam);
}
