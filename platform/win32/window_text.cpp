#include "platform/win32/window_text.h"

#include <commctrl.h>

#include <string>
#include <utility>

#include "platform/backend_interface/window_system.h"
#include "platform/rules/field_bytes.h"
#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"

namespace {

constexpr UINT_PTR kKeptTextSubclass = 1;
constexpr const wchar_t* kKeptTextProperty = L"Quorlin.KeptText";

// What the program last set in a window, shown as Windows decodes it, goes with the
// window: a property holds it and a subclass of its own frees it with the window, so
// that no handle the system hands out again finds the bytes of a window that is gone.
LRESULT CALLBACK FreeKeptText(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                              UINT_PTR subclass, DWORD_PTR kept) {
    if (message == WM_NCDESTROY) {
        RemovePropW(window, kKeptTextProperty);
        RemoveWindowSubclass(window, FreeKeptText, subclass);
        delete reinterpret_cast<FieldBytes*>(kept);
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

FieldBytes* KeptText(HWND window) {
    return static_cast<FieldBytes*>(GetPropW(window, kKeptTextProperty));
}

void Keep(HWND window, FieldBytes kept) {
    if (FieldBytes* held = KeptText(window)) {
        *held = std::move(kept);
        return;
    }
    auto* held = new FieldBytes(std::move(kept));
    if (!SetWindowSubclass(window, FreeKeptText, kKeptTextSubclass,
                           reinterpret_cast<DWORD_PTR>(held))) {
        delete held;
        return;
    }
    if (!SetPropW(window, kKeptTextProperty, held)) {
        RemoveWindowSubclass(window, FreeKeptText, kKeptTextSubclass);
        delete held;
    }
}

}  // namespace

void ws::SetText(Window* handle, std::string_view text) {
    HWND window = SystemHandle(handle);
    if (window == nullptr) {
        return;
    }
    FieldBytes kept(text);
    const std::wstring shown(kept.Shown().begin(), kept.Shown().end());
    SetWindowTextW(window, shown.c_str());
    Keep(window, std::move(kept));
}

std::string ws::Text(Window* handle) {
    HWND window = SystemHandle(handle);
    if (window == nullptr) {
        return {};
    }
    const std::u16string shown = WindowText(window);
    if (const FieldBytes* kept = KeptText(window)) {
        return kept->Edited(shown).Bytes();
    }
    return GbkFromWide(std::wstring(shown.begin(), shown.end()));
}
