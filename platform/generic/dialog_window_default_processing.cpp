// What the window system does with a dialog's messages that nobody handled, and its
// system menu.
#include "platform/generic/dialog_window.h"
#include "platform/generic/toolkit_traits.h"
#include "platform/rules/dialog_defaults.h"

void DialogWindow::OpenSystemMenu(const toolkit::Point* at) {
    if (!m_hasSystemMenu) {
        return;
    }
    // From the keyboard or the title bar's icon, the menu opens below the title bar at
    // the window's left, where the client area starts.
    const toolkit::Point point = at != nullptr ? *at : toolkit::ClientOrigin(Peer());
    std::vector<toolkit::MenuEntry> entries;
    entries.reserve(m_systemMenuItems.items.size());
    for (const ws::Menu::Item& item : m_systemMenuItems.items) {
        const bool separator = (item.flags & MF_SEPARATOR) != 0;
        entries.push_back({separator, static_cast<unsigned>(item.id),
                           separator ? std::u16string() : item.Shown()});
    }
    if (const unsigned chosen = toolkit::TrackPopupMenu(Peer(), point, entries); chosen != 0) {
        Send(WM_SYSCOMMAND, chosen, 0);
    }
}

LRESULT DialogWindow::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (DialogDefaultFor(message, wParam)) {
        case DialogDefault::Close:
            Send(WM_CLOSE);
            return 0;
        case DialogDefault::Move:
            toolkit::StartMove(Peer());
            return 0;
        case DialogDefault::KeyMenu:
            OpenSystemMenu(nullptr);
            return 0;
        case DialogDefault::CancelCommand:
            SendCommand(IDCANCEL);
            return 0;
        case DialogDefault::SetDefaultId:
            SetDefaultId(LOWORD(wParam));
            return TRUE;
        case DialogDefault::SetIcon: {
            const std::size_t which = wParam == ICON_BIG ? 1 : 0;
            const HICON previous = m_icons[which];
            m_icons[which] = reinterpret_cast<HICON>(lParam);
            // The title bar shows the small icon, or the big one scaled down; the
            // desktop's switcher the big one, or the small one.
            const HICON small = m_icons[0] != nullptr ? m_icons[0] : m_icons[1];
            const HICON big = m_icons[1] != nullptr ? m_icons[1] : m_icons[0];
            toolkit::SetWindowIcons(Peer(), small, big);
            return reinterpret_cast<LRESULT>(previous);
        }
        case DialogDefault::None:
            break;
    }
    if (message == WM_SYSCOMMAND) {
        return 0;
    }
    if (message == WM_ICONERASEBKGND) {
        toolkit::EraseBackground(Peer(), reinterpret_cast<HDC>(wParam));
        return TRUE;
    }
    return ws::Window::DefaultProcessing(message, wParam, lParam);
}
