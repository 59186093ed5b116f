// What the window system does with a dialog's messages that nobody handled, and
// its system menu.
#include "platform/rules/dialog_defaults.h"
#include "platform/web/dialog_window.h"
#include "platform/web/icon_record.h"

HMENU DialogWindow::SystemMenu() {
    return m_hasSystemMenu ? &m_systemMenuItems : nullptr;
}

void DialogWindow::OpenSystemMenu(int x, int y) {
    if (!m_hasSystemMenu) {
        return;
    }
    qd_menu_begin();
    for (const ws::Menu::Item& item : m_systemMenuItems.items) {
        // A tab leads the entry's shortcut, shown apart at its right.
        const std::size_t tab = item.text.find(u'\t');
        const std::u16string name = item.text.substr(0, tab);
        const std::u16string keys = tab == std::u16string::npos ? u"" : item.text.substr(tab + 1);
        qd_menu_add((item.flags & MF_SEPARATOR) != 0 ? 1 : 0, static_cast<int>(item.id),
                    name.c_str(), keys.c_str());
    }
    if (const int chosen = RunMenu(x, y); chosen != 0) {
        Send(WM_SYSCOMMAND, static_cast<WPARAM>(chosen), 0);
    }
}

LRESULT DialogWindow::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (DialogDefaultFor(message, wParam)) {
        case DialogDefault::Close:
            Send(WM_CLOSE);
            return 0;
        case DialogDefault::KeyMenu: {
            std::int32_t point[2] = {};
            qd_menu_point(Element(), point);
            OpenSystemMenu(point[0], point[1]);
            return 0;
        }
        case DialogDefault::Move:  // a window in the page moves by its title bar, with the mouse
            return 0;
        case DialogDefault::CancelCommand:
            SendCommand(IDCANCEL);
            return 0;
        case DialogDefault::SetDefaultId:
            m_defaultId = LOWORD(wParam);
            ShowDefaultButton();
            return TRUE;
        case DialogDefault::SetIcon: {
            const std::size_t which = wParam == ICON_BIG ? 1 : 0;
            const HICON previous = m_icons[which];
            m_icons[which] = reinterpret_cast<HICON>(lParam);
            // The title bar shows the small icon, or the big one scaled down.
            const HICON shown = m_icons[0] != nullptr ? m_icons[0] : m_icons[1];
            qd_set_window_icon(Element(), shown != nullptr ? shown->image : 0);
            return reinterpret_cast<LRESULT>(previous);
        }
        case DialogDefault::None:
            break;
    }
    return message == WM_SYSCOMMAND ? 0 : ws::Window::DefaultProcessing(message, wParam, lParam);
}
