// CWnd: a C++ object attached to a platform window, through which messages
// pass into the object's message map, and the few controls built on it.
#pragma once

#include "platform/framework/cstring.h"
#include "platform/framework/menu.h"
#include "platform/framework/message_map.h"
#include "platform/vocabulary/win_types.h"

class CDataExchange;

class CRect : public RECT {
  public:
    CRect() : RECT{0, 0, 0, 0} {}
    LONG Width() const { return right - left; }
    LONG Height() const { return bottom - top; }
};

class CWnd : public CCmdTarget {
  public:
    HWND m_hWnd = nullptr;

    CWnd() = default;
    ~CWnd() override;

    // Attaches this object to an existing window, so that the window's
    // messages pass through this object's map from now on.
    BOOL SubclassWindow(HWND hWnd);
    HWND Detach();

    // TRUE reads the controls into the members (validating them), FALSE
    // writes the members into the controls. FALSE when validation failed.
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    void SetWindowText(LPCTSTR lpszString);

    // Modal to this window; no caption means the application's name.
    int MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption = nullptr, UINT nType = MB_OK);

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // The window's own system menu, or nullptr when it has none. The program only
    // adds to the menu; TRUE, which would put it back as it was, has no use here
    // and gives nullptr.
    CMenu* GetSystemMenu(BOOL bRevert) const;
    BOOL IsIconic() const;
    void GetClientRect(LPRECT lpRect) const;

    // Every message for the window arrives here: first the message map, then
    // the window's default processing.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

  protected:
    // Passes the message being handled on to the default processing.
    LRESULT Default();
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual void DoDataExchange(CDataExchange* pDX);

    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg HCURSOR OnQueryDragIcon();

    DECLARE_MESSAGE_MAP()

  private:
    struct CurrentMessage {
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    };
    CurrentMessage m_current;
    mutable CMenu m_systemMenu;  // the wrapper GetSystemMenu hands out
};

class CButton : public CWnd {
  public:
    int GetCheck() const;
};
