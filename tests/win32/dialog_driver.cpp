#include "tests/win32/dialog_driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "platform/win32/test_access.h"

namespace {

// Long enough for a window to open on a loaded machine, short enough to
// report a missing one within a test run.
constexpr ULONGLONG kDeadlineMs = 5000;
constexpr UINT kPollMs = 20;
// IDI_EXCLAMATION, which <windows.h> spells as a byte string without UNICODE.
const auto kExclamation = LoadIconW(nullptr, MAKEINTRESOURCEW(32515));

struct Expectation {
    std::function<void(HWND)> handler;
    std::set<HWND> before;
    bool busy = false;
    bool handled = false;
};
std::vector<Expectation*> g_expectations;

struct Script {
    ConverterDialogUnderTest* dialog;
    const std::function<void(HWND)>* run;
};
Script* g_script = nullptr;

bool IsModalWindow(HWND window) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    return lstrcmpW(className, L"#32770") == 0 && IsWindowVisible(window) &&
           IsWindowEnabled(window);
}

BOOL CALLBACK CollectModal(HWND window, LPARAM lParam) {
    if (IsModalWindow(window)) {
        reinterpret_cast<std::set<HWND>*>(lParam)->insert(window);
    }
    return TRUE;
}

std::set<HWND> ModalWindows() {
    std::set<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), CollectModal, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

void Close(HWND window) {
    if (IsWindow(window)) {
        SendMessageW(window, WM_COMMAND, IDOK, 0);
    }
    if (IsWindow(window)) {
        SendMessageW(window, WM_COMMAND, IDCANCEL, 0);
    }
}

void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
    if (g_expectations.empty()) {
        return;
    }
    Expectation& expectation = *g_expectations.back();
    if (expectation.busy || expectation.handled) {
        return;
    }
    for (HWND window : ModalWindows()) {
        if (expectation.before.count(window) == 0) {
            expectation.busy = true;
            expectation.handler(window);
            Close(window);
            expectation.handled = true;
            expectation.busy = false;
            return;
        }
    }
}

void CALLBACK StartScript(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    Script* script = g_script;
    HWND window = script != nullptr ? SystemWindowOf(script->dialog->Window()) : nullptr;
    if (window == nullptr) {
        return;
    }
    (*script->run)(window);
    if (IsWindow(window)) {
        EndDialog(window, IDCANCEL);
    }
}

std::string Text(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        std::max(0, GetWindowTextW(window, text.data(), static_cast<int>(text.size())))));
    return Utf8(text);
}

struct IconSearch {
    HICON icon = nullptr;
};

BOOL CALLBACK FindShownIcon(HWND child, LPARAM lParam) {
    wchar_t className[16] = {};
    GetClassNameW(child, className, 16);
    const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
    if (lstrcmpiW(className, L"Static") == 0 && (style & SS_TYPEMASK) == SS_ICON &&
        IsWindowVisible(child)) {
        auto* search = reinterpret_cast<IconSearch*>(lParam);
        search->icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        return search->icon == nullptr;
    }
    return TRUE;
}

}  // namespace

std::wstring Wide(std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int size = static_cast<int>(utf8.size());
    std::wstring wide(utf8.size(), L'\0');
    wide.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), size)));
    return wide;
}

std::string Utf8(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int size = static_cast<int>(wide.size());
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(std::max(0, bytes)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

std::intptr_t RunMainDialog(ConverterDialogUnderTest& dialog,
                            const std::function<void(HWND)>& script) {
    Script current{&dialog, &script};
    g_script = &current;
    // A thread timer: the dialog manager's modal loop dispatches it once the
    // dialog is up.
    SetTimer(nullptr, 0, 0, StartScript);
    const std::intptr_t result = dialog.RunAsMainWindow();
    g_script = nullptr;
    return result;
}

bool OnNextModal(const std::function<void()>& action, const std::function<void(HWND)>& handler) {
    Expectation expectation{handler, ModalWindows()};
    g_expectations.push_back(&expectation);
    const UINT_PTR timer = SetTimer(nullptr, 0, kPollMs, Poll);
    action();
    PumpUntil([&] { return expectation.handled; });
    KillTimer(nullptr, timer);
    g_expectations.erase(std::find(g_expectations.begin(), g_expectations.end(), &expectation));
    return expectation.handled;
}

bool PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG deadline = GetTickCount64() + kDeadlineMs;
    while (!done() && GetTickCount64() < deadline) {
        MSG message;
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
            continue;
        }
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        HWND active = GetActiveWindow();
        if (active == nullptr || !IsDialogMessageW(active, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return done();
}

std::string ItemText(HWND dialog, int id) {
    return Text(GetDlgItem(dialog, id));
}

void SetItemText(HWND dialog, int id, std::string_view utf8) {
    SetDlgItemTextW(dialog, id, Wide(utf8).c_str());
}

void Click(HWND dialog, int id) {
    SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

bool IsChecked(HWND dialog, int id) {
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void PressKey(WORD virtualKey) {
    INPUT keys[2] = {};
    keys[0].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = virtualKey;
    keys[1] = keys[0];
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
}

std::string Describe(HWND box) {
    IconSearch search;
    EnumChildWindows(box, FindShownIcon, reinterpret_cast<LPARAM>(&search));
    const char* icon = search.icon == nullptr        ? "no icon"
                       : search.icon == kExclamation ? "exclamation"
                                                     : "other icon";
    return Text(box) + " | " + ItemText(box, 0xFFFF) + " | " + icon;
}

std::string AppName() {
    // From the executable's path, apart from the framework's own derivation.
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring name(path);
    name.erase(0, name.find_last_of(L"\\/") + 1);
    return Utf8(name.substr(0, name.find_last_of(L'.')));
}
