// The application suite's hands and eyes on Win32: a shown window is its HWND,
// keys come through SendInput and the dialog manager, as a keyboard's do.
#include "tests/app/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "platform/win32/test_access.h"
#include "platform/win32/wide_text.h"

namespace driver {

namespace {

// Long enough for a window to open on a loaded machine, short enough to
// report a missing one within a test run.
constexpr ULONGLONG kDeadlineMs = 5000;
// Serves both as the interval of OnNextModal's timer and as the longest sleep in PumpUntil before
// it checks its condition and deadline again.
constexpr UINT kPollMs = 20;
// IDI_EXCLAMATION, which <windows.h> spells as a byte string without UNICODE.
const auto kExclamation = LoadIconW(nullptr, MAKEINTRESOURCEW(32515));

// A Shown is never a real object here: its address is the handle's value, so it may be passed
// about and cast back but not read.
HWND Handle(Shown& window) {
    return reinterpret_cast<HWND>(&window);
}

// Returns a pointer rather than a reference so that a null handle stays a null Shown, as Owner
// needs for a window without an owner.
Shown* ShownOf(HWND window) {
    return reinterpret_cast<Shown*>(window);
}

// One OnNextModal call in progress. The windows in before were already open and do not count; busy
// is true while the handler and the closing run, and handled once both are over.
struct Expectation {
    std::function<void(Shown&)> handler;
    std::set<HWND> before;
    bool busy = false;
    bool handled = false;
};
// Pointers to locals of the OnNextModal calls still on the stack, innermost last; each call
// removes its own before it returns.
std::vector<Expectation*> g_expectations;
// Actions waiting for their timer, by the id SetTimer gave; RunScheduled finds its action here
// because a timer callback carries no other data.
std::map<UINT_PTR, std::function<void()>> g_soon;

// #32770 is the system's class for dialogs, message boxes included. A dialog that has opened a
// modal one is disabled meanwhile, so the enabled test leaves out the windows waiting underneath.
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

// Tries OK first, then Cancel for a window that did not close on it. EndDialog hides a dialog at
// once but its loop destroys it later, so visibility, not just existence, tells whether the second
// command is still needed.
void Close(HWND window) {
    if (IsWindow(window) && IsWindowVisible(window)) {
        SendMessageW(window, WM_COMMAND, IDOK, 0);
    }
    if (IsWindow(window) && IsWindowVisible(window)) {
        SendMessageW(window, WM_COMMAND, IDCANCEL, 0);
    }
}

// Runs on a timer inside whichever loop is dispatching messages, so it finds a dialog even while
// the action that opened it is still blocked. It serves the newest expectation alone: a handler
// that calls OnNextModal puts its own on top, and the outer one rests until that is removed.
void CALLBACK Poll(HWND, UINT, UINT_PTR, DWORD) {
    if (g_expectations.empty()) {
        return;
    }
    Expectation& expectation = *g_expectations.back();
    // A handler may process messages itself, and the timer then fires again within it; without
    // busy the same window would be handed over a second time.
    if (expectation.busy || expectation.handled) {
        return;
    }
    for (HWND window : ModalWindows()) {
        if (expectation.before.count(window) == 0) {
            expectation.busy = true;
            expectation.handler(*ShownOf(window));
            Close(window);
            expectation.handled = true;
            expectation.busy = false;
            return;
        }
    }
}

// Thread timers repeat, so the timer is killed first to make the action run once.
void CALLBACK RunScheduled(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    const auto found = g_soon.find(timer);
    if (found == g_soon.end()) {
        return;
    }
    // The action is moved out and its entry erased before it runs, since it may call RunSoon or
    // run a whole dialog, and other timers then change the map.
    const std::function<void()> action = std::move(found->second);
    g_soon.erase(found);
    action();
}

std::string Text(HWND window) {
    // The reported length leaves out the terminator, which GetWindowTextW writes too. For "Yes"
    // the buffer has 4 units, the call returns 3, and the resize drops the terminator.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        std::max(0, GetWindowTextW(window, text.data(), static_cast<int>(text.size())))));
    return Utf8FromWide(text);
}

std::wstring ClassName(HWND window) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    return name;
}

struct ChildSearch {
    std::vector<HWND> found;
};

BOOL CALLBACK CollectChild(HWND child, LPARAM lParam) {
    reinterpret_cast<ChildSearch*>(lParam)->found.push_back(child);
    return TRUE;
}

std::vector<HWND> Children(HWND window) {
    ChildSearch search;
    EnumChildWindows(window, CollectChild, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Meaningful for a Static control alone, as other classes give the same style bits other meanings;
// callers check the class first.
bool IsIconStatic(HWND child) {
    return (GetWindowLongPtrW(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
}

// Both Enter keys share VK_RETURN; Press tells them apart with the extended-key flag. A value
// outside the switch gives 0.
WORD VirtualKey(Key key) {
    switch (key) {
        case Key::Tab:
            return VK_TAB;
        case Key::Return:
        case Key::KeypadEnter:
            return VK_RETURN;
        case Key::Escape:
            return VK_ESCAPE;
        case Key::Space:
            return VK_SPACE;
        case Key::Backspace:
            return VK_BACK;
        case Key::F1:
            return VK_F1;
        case Key::F4:
            return VK_F4;
        case Key::A:
            return 'A';
        case Key::V:
            return 'V';
        case Key::Y:
            return 'Y';
    }
    return 0;
}

INPUT KeyInput(WORD virtualKey, bool up, DWORD flags = 0) {
    INPUT input = {};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.dwFlags = flags | (up ? KEYEVENTF_KEYUP : 0);
    return input;
}

// Hands the keys to the system as a keyboard would, then processes this thread's
// messages until they have all arrived and been handled.
void SendKeys(std::vector<INPUT> keys) {
    SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
    // The high word of GetQueueStatus tells what is still queued. Timer messages are not asked
    // for, so OnNextModal's repeating timer cannot keep this wait going.
    PumpUntil([] { return HIWORD(GetQueueStatus(QS_INPUT | QS_POSTMESSAGE)) == 0; });
}

// Encloses the keys between the presses and the releases of the modifiers. For kControl with A
// down and A up the result is four events: Control down, A down, A up, Control up.
std::vector<INPUT> WithModifiers(unsigned modifiers, std::vector<INPUT> keys) {
    std::vector<INPUT> all;
    const std::pair<unsigned, WORD> held[] = {
        {kShift, VK_SHIFT}, {kControl, VK_CONTROL}, {kAlt, VK_MENU}};
    for (const auto& [flag, virtualKey] : held) {
        if ((modifiers & flag) != 0) {
            all.push_back(KeyInput(virtualKey, false));
        }
    }
    all.insert(all.end(), keys.begin(), keys.end());
    for (const auto& [flag, virtualKey] : held) {
        if ((modifiers & flag) != 0) {
            all.push_back(KeyInput(virtualKey, true));
        }
    }
    return all;
}

}  // namespace

Shown* ShownOf(ws::Window* window) {
    return ShownOf(SystemWindowOf(window));
}

std::string ExecutablePath() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return Utf8FromWide(path);
}

void RunSoon(std::function<void()> action) {
    // A thread timer: whichever loop runs next dispatches it.
    const UINT_PTR timer = SetTimer(nullptr, 0, 0, RunScheduled);
    // Storing the action after SetTimer is in time, because the callback cannot run until this
    // thread dispatches messages again.
    g_soon[timer] = std::move(action);
}

// The condition is checked before each message, so nothing is processed when it already holds. It
// is asked once more at the end, and that answer is the result even when the deadline has passed.
bool PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG deadline = GetTickCount64() + kDeadlineMs;
    while (!done() && GetTickCount64() < deadline) {
        MSG message;
        if (!PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            // Sleeps until a message arrives, but for 20 ms at most, so that a condition no
            // message announces and the deadline are still noticed.
            MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
            continue;
        }
        if (message.message == WM_QUIT) {
            // PeekMessageW has taken the quit message off the queue; posting it again lets the
            // enclosing loop end as well.
            PostQuitMessage(static_cast<int>(message.wParam));
            break;
        }
        // The dialog manager sees each message first, which is what makes Tab, Enter and Escape
        // work here as in a modal loop; what it does not take is dispatched normally.
        HWND active = GetActiveWindow();
        if (active == nullptr || !IsDialogMessageW(active, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    return done();
}

bool OnNextModal(const std::function<void()>& action, const std::function<void(Shown&)>& handler) {
    // The open windows are recorded before the action runs, so that a dialog the test is already
    // in is not mistaken for the new one.
    Expectation expectation{handler, ModalWindows()};
    g_expectations.push_back(&expectation);
    const UINT_PTR timer = SetTimer(nullptr, 0, kPollMs, Poll);
    action();
    // A modal dialog opened directly by the action has usually been handled by now, since the
    // action returned only after it closed. This wait is for one that opens later, from a message
    // the action posted.
    PumpUntil([&] { return expectation.handled; });
    KillTimer(nullptr, timer);
    g_expectations.erase(std::find(g_expectations.begin(), g_expectations.end(), &expectation));
    return expectation.handled;
}

void CloseModalsAbove(Shown& base) {
    // The list is made anew each round, because closing a window enables its owner, which then
    // counts too. The limit of 20 rounds keeps a window that refuses both commands from holding up
    // the run for good.
    for (int round = 0; round < 20; ++round) {
        const std::set<HWND> open = ModalWindows();
        const auto above = std::find_if(open.begin(), open.end(),
                                        [&](HWND window) { return window != Handle(base); });
        if (above == open.end()) {
            return;
        }
        // The window is closed all the same, but the test that left it open is marked as failed.
        ADD_FAILURE() << "closing a window the test left open: " << Text(*above);
        Close(*above);
    }
}

bool IsVisible(Shown& window) {
    return IsWindow(Handle(window)) && IsWindowVisible(Handle(window));
}

// A window that is visible but disabled, such as the owner of an open modal dialog, gives false.
bool TakesInput(Shown& window) {
    return IsVisible(window) && IsWindowEnabled(Handle(window));
}

Shown* Owner(Shown& window) {
    return ShownOf(GetWindow(Handle(window), GW_OWNER));
}

bool WaitActive(Shown& window) {
    return PumpUntil([&] { return GetActiveWindow() == Handle(window); });
}

ws::Rect Frame(Shown& window) {
    RECT frame = {};
    GetWindowRect(Handle(window), &frame);
    return {frame.left, frame.top, frame.right, frame.bottom};
}

// The primary monitor's desktop without the taskbar, in screen coordinates like those of Frame.
ws::Rect WorkArea() {
    RECT area = {};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return {area.left, area.top, area.right, area.bottom};
}

void MoveTo(Shown& window, int x, int y) {
    // The flags make the call ignore the null window and the zero size, so the window keeps its
    // size and its place in the stacking order.
    SetWindowPos(Handle(window), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
}

std::string Caption(Shown& window) {
    return Text(Handle(window));
}

std::string ItemText(Shown& dialog, int id) {
    HWND item = GetDlgItem(Handle(dialog), id);
    // A missing control fails the test without stopping it; the empty string lets the caller carry
    // on.
    EXPECT_NE(item, nullptr) << "the dialog has no control " << id;
    return item != nullptr ? Text(item) : std::string();
}

bool IsChecked(Shown& dialog, int id) {
    // A check box in the third, indeterminate state counts as not checked.
    return IsDlgButtonChecked(Handle(dialog), id) == BST_CHECKED;
}

std::vector<std::string> Labels(Shown& dialog) {
    std::vector<std::string> labels;
    for (HWND child : Children(Handle(dialog))) {
        if (lstrcmpiW(ClassName(child).c_str(), L"Static") == 0 && !IsIconStatic(child)) {
            const std::string text = Text(child);
            if (!text.empty()) {
                labels.push_back(text);
            }
        }
    }
    return labels;
}

// Gives 0 when the focus is nowhere in this thread, in another window, or on the dialog itself,
// which IsChild does not count as its own child.
int FocusedItem(Shown& dialog) {
    HWND focus = GetFocus();
    return focus != nullptr && IsChild(Handle(dialog), focus) ? GetDlgCtrlID(focus) : 0;
}

std::pair<int, int> Selection(Shown& dialog, int id) {
    DWORD start = 0;
    DWORD end = 0;
    // The positions come back through the pointers, because the message's return value packs them
    // into 16 bits each. The end is one past the last selected character, so equal values mean a
    // bare caret.
    SendDlgItemMessageW(Handle(dialog), id, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                        reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

void Select(Shown& dialog, int id, int start, int end) {
    // The edit control takes 0 and -1 as everything, and a start equal to the end as a caret
    // without a selection.
    SendDlgItemMessageW(Handle(dialog), id, EM_SETSEL, static_cast<WPARAM>(start), end);
}

// Joins caption, message, icon and buttons with " | ". The buttons come in the order the children
// are enumerated, separated by commas; hidden children are passed over.
std::string Describe(Shown& box) {
    HICON icon = nullptr;
    std::string buttons;
    for (HWND child : Children(Handle(box))) {
        if (!IsWindowVisible(child)) {
            continue;
        }
        const std::wstring className = ClassName(child);
        if (lstrcmpiW(className.c_str(), L"Static") == 0 && IsIconStatic(child)) {
            icon = reinterpret_cast<HICON>(SendMessageW(child, STM_GETICON, 0, 0));
        } else if (lstrcmpiW(className.c_str(), L"Button") == 0) {
            buttons += (buttons.empty() ? "" : ",");
            buttons += CommandName(GetDlgCtrlID(child));
        }
    }
    // The icon is recognised by its handle: LoadIconW with no module gives the system's shared
    // icon, which is not a new copy for each caller.
    const char* iconName = icon == nullptr        ? "no icon"
                           : icon == kExclamation ? "exclamation"
                                                  : "other icon";
    return Caption(box) + " | " + ItemText(box, 0xFFFF) + " | " + iconName + " | " + buttons;
}

std::vector<MenuEntry> SystemMenu(Shown& window) {
    std::vector<MenuEntry> entries;
    // FALSE asks for the window's menu as it stands, with the entries the application added; TRUE
    // would reset it to the default.
    HMENU menu = GetSystemMenu(Handle(window), FALSE);
    const int count = menu != nullptr ? GetMenuItemCount(menu) : 0;
    for (int position = 0; position < count; ++position) {
        const auto at = static_cast<UINT>(position);
        if ((GetMenuState(menu, at, MF_BYPOSITION) & MF_SEPARATOR) != 0) {
            // A separator has neither text nor command, so it is entered as "-" with id 0 to keep
            // its place in the list.
            entries.push_back({"-", 0});
            continue;
        }
        wchar_t text[128] = {};
        GetMenuStringW(menu, at, text, 128, MF_BYPOSITION);
        entries.push_back({Utf8FromWide(text), GetMenuItemID(menu, position)});
    }
    return entries;
}

void Press(Key key, unsigned modifiers) {
    // Windows marks the keypad's Enter as an extended key, and the main one not; both the press
    // and the release must carry the flag.
    const DWORD flags = key == Key::KeypadEnter ? KEYEVENTF_EXTENDEDKEY : 0;
    SendKeys(WithModifiers(modifiers, {KeyInput(VirtualKey(key), false, flags),
                                       KeyInput(VirtualKey(key), true, flags)}));
}

void Type(std::string_view text) {
    std::vector<INPUT> keys;
    // Each UTF-16 unit becomes a press and a release that carry the character itself, whatever the
    // keyboard layout. U+4E2D is one unit and makes two events; a character beyond U+FFFF is a
    // surrogate pair and makes four.
    for (const wchar_t unit : WideFromUtf8(text)) {
        INPUT input = {};
        input.type = INPUT_KEYBOARD;
        input.ki.wScan = unit;
        input.ki.dwFlags = KEYEVENTF_UNICODE;
        keys.push_back(input);
        input.ki.dwFlags |= KEYEVENTF_KEYUP;
        keys.push_back(input);
    }
    SendKeys(keys);
}

void Commit(std::string_view text) {
    // How Wine's controls take an input method's result: unit by unit.
    HWND focus = GetFocus();
    for (const wchar_t unit : WideFromUtf8(text)) {
        // Sent rather than posted, so each unit has been handled before the next one goes and no
        // messages need processing afterwards.
        SendMessageW(focus, WM_IME_CHAR, unit, 1);
    }
}

void Focus(Shown& dialog, int id) {
    // Through the dialog manager, which moves the default button with the focus.
    SendMessageW(Handle(dialog), WM_NEXTDLGCTL,
                 reinterpret_cast<WPARAM>(GetDlgItem(Handle(dialog), id)), TRUE);
}

void Click(Shown& dialog, int id) {
    // Returns after the button's command has been handled. If that opens a modal dialog, the call
    // blocks until the dialog closes, so such a click belongs in the action of OnNextModal.
    SendMessageW(GetDlgItem(Handle(dialog), id), BM_CLICK, 0, 0);
}

void PressCloseButton(Shown& window) {
    // A click on the title bar's close button, found where the window says it is.
    HWND handle = Handle(window);
    RECT frame = {};
    GetWindowRect(handle, &frame);
    // Half a caption's height below the top border, which is the middle of the title bar.
    const int y = frame.top + GetSystemMetrics(SM_CYDLGFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    POINT at = {frame.right, y};
    // Probes leftwards from the right edge, one pixel at a time. The right edge lies outside the
    // window, hence the step before the first probe: a frame from 100 to 500 is probed from 499,
    // and x reaches 100 when there is no button.
    while (--at.x > frame.left &&
           SendMessageW(handle, WM_NCHITTEST, 0, MAKELPARAM(at.x, at.y)) != HTCLOSE) {
    }
    ASSERT_GT(at.x, frame.left) << "no close button on the title bar";
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    INPUT clicks[3] = {};
    for (INPUT& click : clicks) {
        click.type = INPUT_MOUSE;
        // Absolute mouse positions run from 0 to 65535 across the primary screen. At a width of
        // 1920, x = 0 gives 0 and x = 1919 gives 65535.
        click.mi.dx = MulDiv(at.x, 65535, width - 1);
        click.mi.dy = MulDiv(at.y, 65535, height - 1);
        click.mi.dwFlags = MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_MOVE;
    }
    // The first event just moves the pointer; the second presses and the third releases at the
    // same point.
    clicks[1].mi.dwFlags |= MOUSEEVENTF_LEFTDOWN;
    clicks[2].mi.dwFlags |= MOUSEEVENTF_LEFTUP;
    SendInput(3, clicks, sizeof(INPUT));
    PumpUntil([&] { return !IsVisible(window); });
}

void ChooseCloseFromSystemMenu(Shown& window) {
    // Alt+Space opens the menu, whose own loop then takes C, Close's mnemonic.
    std::vector<INPUT> keys =
        WithModifiers(kAlt, {KeyInput(VK_SPACE, false), KeyInput(VK_SPACE, true)});
    keys.push_back(KeyInput('C', false));
    keys.push_back(KeyInput('C', true));
    // The keys go to whichever window has the keyboard, so the given window must be active; the
    // argument serves only to wait until it has gone.
    SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
    PumpUntil([&] { return !IsVisible(window); });
}

// Queues the eight events and returns without processing messages. The caller has to do that, for
// instance by passing this as the action of OnNextModal when the entry opens a dialog.
void ChooseLastFromSystemMenu(Shown&) {
    // Alt+Space opens the menu with its first entry highlighted; its own loop then takes
    // Up, round to the last, and Enter.
    std::vector<INPUT> keys =
        WithModifiers(kAlt, {KeyInput(VK_SPACE, false), KeyInput(VK_SPACE, true)});
    for (const WORD key : {static_cast<WORD>(VK_UP), static_cast<WORD>(VK_RETURN)}) {
        keys.push_back(KeyInput(key, false));
        keys.push_back(KeyInput(key, true));
    }
    SendInput(static_cast<UINT>(keys.size()), keys.data(), sizeof(INPUT));
}

void SetClipboard(std::string_view text) {
    const std::wstring wide = WideFromUtf8(text);
    if (!OpenClipboard(nullptr)) {
        ADD_FAILURE() << "the clipboard is not free";
        return;
    }
    // The clipboard is emptied first so that no other format of the earlier contents remains
    // beside the new text.
    EmptyClipboard();
    // CF_UNICODETEXT ends at a terminator, so that is counted and copied too: "ab" takes 3 units,
    // 6 bytes.
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    if (memory != nullptr) {
        std::copy_n(wide.c_str(), wide.size() + 1, static_cast<wchar_t*>(GlobalLock(memory)));
        // The clipboard requires a movable block that is no longer locked when it is handed over;
        // from then on the block belongs to the system.
        GlobalUnlock(memory);
        SetClipboardData(CF_UNICODETEXT, memory);
    }
    CloseClipboard();
}

}  // namespace driver
