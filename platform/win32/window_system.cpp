// The window-system operations on Win32 that need no more than a call or two:
// controls, menus, message boxes, resources, painting, help and paths.
// Byte text is GBK on this side and UTF-16 in the windows.
#include "platform/window_system.h"

#include <string>
#include <vector>

#include "platform/win32/program_module.h"
#include "platform/win32/wide_text.h"
#include "platform/win_app.h"
#include "res/resource_ids.h"

namespace {

// The paints in progress; BeginPaint's record is needed again by EndPaint.
struct Painting {
    HWND window;
    PAINTSTRUCT paint;
};
std::vector<Painting> g_paintings;

}  // namespace

HWND ws::DialogItem(HWND dialog, int id) {
    return dialog != nullptr ? GetDlgItem(dialog, id) : nullptr;
}

void ws::Focus(HWND window) {
    if (window != nullptr) {
        SetFocus(window);
    }
}

bool ws::IsMinimised(HWND window) {
    return window != nullptr && IsIconic(window);
}

RECT ws::ClientArea(HWND window) {
    RECT client{0, 0, 0, 0};
    if (window != nullptr) {
        GetClientRect(window, &client);
    }
    return client;
}

HMENU ws::SystemMenu(HWND window) {
    return window != nullptr ? GetSystemMenu(window, FALSE) : nullptr;
}

bool ws::AddMenuItem(HMENU menu, UINT flags, UINT_PTR id, std::string_view text) {
    if (menu == nullptr) {
        return false;
    }
    if ((flags & MF_SEPARATOR) != 0) {
        return AppendMenuW(menu, flags, 0, nullptr) != FALSE;
    }
    return AppendMenuW(menu, flags, id, WideFromGbk(text).c_str()) != FALSE;
}

std::string ws::LoadStringResource(UINT id) {
    // With no buffer LoadStringW hands out the resource's own UTF-16 text.
    const wchar_t* text = nullptr;
    const int units = LoadStringW(ProgramModule(), id, reinterpret_cast<LPWSTR>(&text), 0);
    return units > 0 && text != nullptr
               ? GbkFromWide(std::wstring_view(text, static_cast<std::size_t>(units)))
               : std::string();
}

HICON ws::LoadIconResource(int id) {
    return LoadIconW(ProgramModule(), MAKEINTRESOURCEW(id));
}

HDC ws::BeginPainting(HWND window) {
    if (window == nullptr) {
        return nullptr;
    }
    Painting painting{window, {}};
    HDC context = BeginPaint(window, &painting.paint);
    if (context != nullptr) {
        g_paintings.push_back(painting);
    }
    return context;
}

void ws::EndPainting(HWND window, HDC context) {
    for (auto at = g_paintings.rbegin(); at != g_paintings.rend(); ++at) {
        if (at->window == window && at->paint.hdc == context) {
            EndPaint(window, &at->paint);
            g_paintings.erase(std::next(at).base());
            return;
        }
    }
}

bool ws::PaintIcon(HDC context, int x, int y, HICON icon) {
    return context != nullptr && icon != nullptr && DrawIcon(context, x, y, icon) != FALSE;
}

std::string ws::ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD units =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (units == 0) {
            return {};
        }
        if (units < path.size()) {
            path.resize(units);
            return Utf8FromWide(path);
        }
        path.resize(path.size() * 2);
    }
}

std::string ws::FileNameToText(std::string_view fileName) {
    return GbkFromWide(WideFromUtf8(fileName));
}

void ws::RunMessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}
