#include "platform/framework/message_boxes.h"

#include "platform/backend_interface/window_system.h"
#include "platform/framework/win_app.h"
#include "platform/framework/window.h"

namespace {

int g_openBoxes = 0;

}  // namespace

int AfxShowMessageBox(HWND owner, std::string_view text, UINT type, LPCTSTR caption) {
    // The active window, not the one that asked, and whoever made it: a box over a
    // window that is itself disabled would leave the active one open to input beside
    // it, and closing the box would give the input back below a window still open.
    if (HWND active = ws::ActiveWindow(); active != nullptr) {
        owner = active;
    } else if (HWND focused = ws::FocusedDialog(); focused != nullptr) {
        owner = focused;
    }
    ++g_openBoxes;
    const int result =
        ws::ShowMessageBox(owner, text, caption != nullptr ? caption : AfxGetAppName(), type);
    --g_openBoxes;
    return result;
}

bool AfxIsMessageBoxOpen() {
    return g_openBoxes > 0;
}

// Beside the one way a box opens, so that a window needs none of its rules.
int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
    return AfxShowMessageBox(m_hWnd, lpszText != nullptr ? lpszText : "", nType, lpszCaption);
}
