/*
 * Centres windows over their owner, or in the work area when the owner is not showing.
 * PlaceCentred measures and moves; MessageBoxPlacement gets a message box there by a thread hook
 * that calls PlaceCentred on the first activation. The hook and the owner are shared through two
 * globals.
 */
#include "platform/win32/frame_placement.h"

#include "platform/rules/window_placement.h"
#include "platform/win32/handles.h"

namespace {

RECT WorkArea(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return monitor.rcWork;
    }
    // Reached when the monitor cannot be queried; this is the primary monitor's work area.
    RECT area{};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
    return area;
}

// The message box being opened, and the owner it goes over. Message boxes do
// not nest here: no box opens while another is up.
HHOOK g_boxHook = nullptr;
HWND g_boxOwner = nullptr;

LRESULT CALLBACK PlaceBoxOnActivation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE && g_boxHook != nullptr) {
        // The first window the box's thread activates is the box itself.
        UnhookWindowsHookEx(g_boxHook);
        g_boxHook = nullptr;
        PlaceCentred(reinterpret_cast<HWND>(wParam), g_boxOwner);
        return 0;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

void PlaceCentred(HWND window, HWND owner) {
    RECT frame{};
    GetWindowRect(window, &frame);
    RECT ownerFrame{};
    // A hidden or minimised owner has no useful frame to centre on, so it counts as none.
    const bool ownerShown = owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner) &&
                            GetWindowRect(owner, &ownerFrame);
    const ws::Rect ownerShownFrame = Neutral(ownerFrame);
    const FramePosition at =
        CentredFramePosition(frame.right - frame.left, frame.bottom - frame.top,
                             Neutral(WorkArea(owner != nullptr ? owner : window)),
                             ownerShown ? &ownerShownFrame : nullptr);
    SetWindowPos(window, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

MessageBoxPlacement::MessageBoxPlacement(HWND owner) {
    // Set before the hook, whose callback reads it.
    g_boxOwner = owner;
    g_boxHook = SetWindowsHookExW(WH_CBT, PlaceBoxOnActivation, nullptr, GetCurrentThreadId());
}

MessageBoxPlacement::~MessageBoxPlacement() {
    // Still set only if no window was activated; otherwise the callback has already removed the
    // hook.
    if (g_boxHook != nullptr) {
        UnhookWindowsHookEx(g_boxHook);
        g_boxHook = nullptr;
    }
    g_boxOwner = nullptr;
}
