// The window-system operations on Win32 that need no more than a call or two:
// controls, the system menu, metrics, resources, painting, paths and the
// message loop. Message boxes, help, dialogs and text have files of their own.
// Byte text is GBK on this side and UTF-16 in the windows.
#include "platform/backend_interface/window_system.h"

#include <string>
#include <vector>

#include "platform/win32/handles.h"
#include "platform/win32/program_module.h"
#include "platform/win32/wide_text.h"

namespace {

// The paints in progress; BeginPaint's record is needed again by EndPaint.
struct Painting {
    HWND window;
    PAINTSTRUCT paint;
};
// Holds only paints that BeginPaint granted; EndPainting takes each out again.
std::vector<Painting> g_paintings;

}  // namespace

ws::Window* ws::DialogItem(Window* dialog, int id) {
    return dialog != nullptr ? Handle(GetDlgItem(SystemHandle(dialog), id)) : nullptr;
}

void ws::Focus(Window* window) {
    // SetFocus with a null window would take the keyboard focus away from the thread's windows.
    if (window != nullptr) {
        SetFocus(SystemHandle(window));
    }
}

bool ws::IsMinimised(Window* window) {
    return window != nullptr && IsIconic(SystemHandle(window));
}

ws::Rect ws::ClientArea(Window* window) {
    // Stays all zero for a null window.
    RECT client{0, 0, 0, 0};
    if (window != nullptr) {
        GetClientRect(SystemHandle(window), &client);
    }
    return Neutral(client);
}

ws::Menu* ws::SystemMenu(Window* window) {
    // FALSE asks for the window's own copy of the menu, which can be changed; TRUE would reset it
    // to the standard one.
    return window != nullptr ? Handle(GetSystemMenu(SystemHandle(window), FALSE)) : nullptr;
}

bool ws::AddMenuItem(Menu* menu, unsigned flags, std::uintptr_t id, std::string_view text) {
    if (menu == nullptr) {
        return false;
    }
    // A separator has neither id nor text, so both arguments are dropped.
    if ((flags & MF_SEPARATOR) != 0) {
        return AppendMenuW(SystemHandle(menu), flags, 0, nullptr) != FALSE;
    }
    return AppendMenuW(SystemHandle(menu), flags, id, WideFromGbk(text).c_str()) != FALSE;
}

int ws::SystemMetric(int index) {
    return GetSystemMetrics(index);
}

std::string ws::LoadStringResource(unsigned id) {
    // With no buffer LoadStringW hands out the resource's own UTF-16 text.
    const wchar_t* text = nullptr;
    // The resource text is not zero-terminated, so the returned count must set its length.
    const int units = LoadStringW(ProgramModule(), id, reinterpret_cast<LPWSTR>(&text), 0);
    return units > 0 && text != nullptr
               ? GbkFromWide(std::wstring_view(text, static_cast<std::size_t>(units)))
               : std::string();
}

const ws::Icon* ws::LoadIconResource(int id) {
    // LoadIconW hands out a shared icon, which its user must not destroy.
    return Handle(LoadIconW(ProgramModule(), MAKEINTRESOURCEW(id)));
}

ws::PaintContext* ws::BeginPainting(Window* handle) {
    HWND window = SystemHandle(handle);
    if (window == nullptr) {
        return nullptr;
    }
    Painting painting{window, {}};
    HDC context = BeginPaint(window, &painting.paint);
    // A refused paint leaves no record, and the caller gets null.
    if (context != nullptr) {
        g_paintings.push_back(painting);
    }
    return Handle(context);
}

// Searches from the newest paint back, so nested paints end quickly; window and context must both
// match, and a pair that was not begun here does nothing.
void ws::EndPainting(Window* window, PaintContext* context) {
    for (auto at = g_paintings.rbegin(); at != g_paintings.rend(); ++at) {
        if (at->window == SystemHandle(window) && at->paint.hdc == SystemHandle(context)) {
            EndPaint(at->window, &at->paint);
            // A reverse iterator's base lies one element further on, so the step makes erase hit
            // the matched record: with three records and the last one matched, at.base() is the
            // end and next(at).base() is index 2. Erasing invalidates the iterators, hence the
            // return straight after.
            g_paintings.erase(std::next(at).base());
            return;
        }
    }
}

bool ws::PaintIcon(PaintContext* context, int x, int y, const Icon* icon) {
    return context != nullptr && icon != nullptr &&
           DrawIcon(SystemHandle(context), x, y, SystemHandle(icon)) != FALSE;
}

// Tries growing buffers until the path fits; a failed query gives an empty string.
std::string ws::ExecutablePath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD units =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (units == 0) {
            return {};
        }
        // A truncated path reports the full buffer size, so only a smaller count proves that it
        // fitted. From 260 units the buffer goes to 520, then 1040.
        if (units < path.size()) {
            path.resize(units);
            return Utf8FromWide(path);
        }
        path.resize(path.size() * 2);
    }
}

bool ws::FileExists(const std::string& path) {
    // A directory has attributes too, so it also counts as existing.
    return GetFileAttributesW(WideFromUtf8(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string ws::FileNameToText(std::string_view fileName) {
    return GbkFromWide(WideFromUtf8(fileName));
}

void ws::RunMessageLoop() {
    MSG message;
    // GetMessageW returns 0 for WM_QUIT and -1 for an error. Comparing with 0 ends the loop on
    // both, where a plain truth test would dispatch an unfilled message after an error.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}
