#include "platform/rules/dialog_defaults.h"

#include <algorithm>

DialogDefault DialogDefaultFor(UINT message, WPARAM wParam) {
    switch (message) {
        case WM_SYSCOMMAND:
            switch (wParam & 0xFFF0) {
                case SC_CLOSE:
                    return DialogDefault::Close;
                case SC_KEYMENU:
                    return DialogDefault::KeyMenu;
                case SC_MOVE:
                    return DialogDefault::Move;
                default:
                    return DialogDefault::None;
            }
        case WM_CLOSE:
            return DialogDefault::CancelCommand;
        case DM_SETDEFID:
            return DialogDefault::SetDefaultId;
        case WM_SETICON:
            return DialogDefault::SetIcon;
        default:
            return DialogDefault::None;
    }
}

SelectionRequest SelectionRequested(WPARAM wParam, LPARAM lParam) {
    // The field reads both as unsigned 32-bit positions, as Windows' own does.
    const auto start = static_cast<DWORD>(wParam);
    const auto end = static_cast<DWORD>(lParam);
    if (start == 0 && end == 0xFFFFFFFF) {
        return {SelectionRequest::All, 0, 0};
    }
    if (start == 0xFFFFFFFF) {
        return {SelectionRequest::None, 0, 0};
    }
    return {SelectionRequest::Range, std::min(start, end), std::max(start, end)};
}
