/*
 * Ties a C++ object to a platform window and routes that window's messages. WindowProc records the
 * message and offers it to OnWndMsg, which looks it up in the message map or hands WM_COMMAND to
 * OnCommand; what neither takes goes to DefWindowProc. A handler reaches that same fallback
 * through Default, which replays the recorded message. Without a window, the calls do nothing or
 * give an empty answer.
 */
#include "platform/framework/window.h"

#include "platform/backend_interface/window_system.h"

CWnd::~CWnd() {
    Detach();
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    // One object per window and one window per object: a second attachment on either side is
    // refused and changes nothing.
    if (hWnd == nullptr || m_hWnd != nullptr || ws::AttachedObject(hWnd) != nullptr) {
        return FALSE;
    }
    ws::AttachObject(hWnd, this);
    m_hWnd = hWnd;
    return TRUE;
}

HWND CWnd::Detach() {
    HWND hWnd = m_hWnd;
    // The window's link is cleared only while it still points here, so another object attached
    // since then keeps it.
    if (hWnd != nullptr && ws::AttachedObject(hWnd) == this) {
        ws::AttachObject(hWnd, nullptr);
    }
    m_hWnd = nullptr;
    return hWnd;
}

void CWnd::SetWindowText(LPCTSTR lpszString) {
    if (m_hWnd != nullptr) {
        ws::SetText(m_hWnd, lpszString != nullptr ? lpszString : "");
    }
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_hWnd != nullptr ? ws::Send(m_hWnd, message, wParam, lParam) : 0;
}

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const {
    HMENU menu = m_hWnd != nullptr && bRevert == FALSE ? ws::SystemMenu(m_hWnd) : nullptr;
    if (menu == nullptr) {
        return nullptr;
    }
    m_systemMenu.m_hMenu = menu;
    return &m_systemMenu;
}

BOOL CWnd::IsIconic() const {
    return m_hWnd != nullptr && ws::IsMinimised(m_hWnd) ? TRUE : FALSE;
}

void CWnd::GetClientRect(LPRECT lpRect) const {
    if (lpRect != nullptr) {
        *lpRect = m_hWnd != nullptr ? ws::ClientArea(m_hWnd) : RECT{0, 0, 0, 0};
    }
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A handler may send this window another message before it returns. The outer message is put
    // back afterwards, or a later Default in that handler would replay the inner one.
    const CurrentMessage outer = m_current;
    m_current = {message, wParam, lParam};
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result)) {
        result = DefWindowProc(message, wParam, lParam);
    }
    m_current = outer;
    return result;
}

LRESULT CWnd::Default() {
    return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_hWnd != nullptr ? ws::DefaultProcessing(m_hWnd, message, wParam, lParam) : 0;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) {
            return FALSE;
        }
        *pResult = 1;
        return TRUE;
    }
    const MessageMapEntry* entry = FindMessageEntry(GetMessageMap(), message, 0, 0);
    if (entry == nullptr) {
        return FALSE;
    }
    *pResult = entry->handler(*this, wParam, lParam);
    return TRUE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM) {
    // The low word carries the command or control id and the high word the notification code.
    return OnCmdMsg(LOWORD(wParam), HIWORD(wParam));
}

void CWnd::OnSysCommand(UINT, LPARAM) {
    Default();
}

void CWnd::OnPaint() {
    Default();
}

HCURSOR CWnd::OnQueryDragIcon() {
    return reinterpret_cast<HCURSOR>(Default());
}

// CWnd handles nothing itself; its table only roots the chain of windows.
BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

int CButton::GetCheck() const {
    return m_hWnd != nullptr ? static_cast<int>(ws::Send(m_hWnd, BM_GETCHECK, 0, 0))
                             : BST_UNCHECKED;
}
