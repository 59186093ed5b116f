// Dialog data exchange: the lists in DoDataExchange that bind controls to
// members, in both directions, and check what the user typed.
#pragma once

#include "platform/framework/cstring.h"
#include "platform/framework/window.h"

class CDataExchange {
  public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;  // TRUE: controls into members
    CWnd* m_pDlgWnd;

    // The control with this id, remembered as the one the next validation is
    // about; nullptr once the exchange has failed, which stops the rest.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);

    // Validation failed: the focus goes into the last control (an edit field
    // gets all its text selected) and the rest of the exchange is skipped.
    void Fail();
    bool Failed() const { return m_bFailed; }

    HWND m_hWndLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;

  private:
    bool m_bFailed = false;
};

// Subclasses the control into rControl, only while rControl has no window yet.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);
void DDX_Check(CDataExchange* pDX, int nIDC, BOOL& value);
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// Reading: a value longer than nChars bytes fails with the platform's warning.
// Otherwise, reading and writing alike, the edit control's limit becomes nChars.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);
