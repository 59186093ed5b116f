/*
 * Runs a window's data exchange through the window-system functions. UpdateData creates the
 * exchange and hands it to DoDataExchange, whose DDX and DDV calls share its last control and
 * failure flag. The outcome of that flag is what UpdateData returns.
 */
#include "platform/framework/data_exchange.h"

#include <string>

#include "platform/backend_interface/window_system.h"
#include "platform/framework/message_boxes.h"
#include "platform/rules/format_string.h"
#include "res/resource_ids.h"

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

// CWnd's side of the exchange lives here, so that a window needs no exchange.
BOOL CWnd::UpdateData(BOOL bSaveAndValidate) {
    // A new exchange for every call, so a failed attempt does not block the next one.
    CDataExchange exchange(this, bSaveAndValidate);
    DoDataExchange(&exchange);
    return exchange.Failed() ? FALSE : TRUE;
}

// A window that binds nothing therefore always updates successfully.
void CWnd::DoDataExchange(CDataExchange*) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
    // Once failed, the last control is left untouched, so it still names the field at fault.
    if (m_bFailed || m_pDlgWnd == nullptr || m_pDlgWnd->m_hWnd == nullptr) {
        return nullptr;
    }
    m_hWndLastControl = ws::DialogItem(m_pDlgWnd->m_hWnd, nIDC);
    m_bEditLastControl = FALSE;
    return m_hWndLastControl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND control = PrepareCtrl(nIDC);
    // Must follow PrepareCtrl, which clears the flag.
    m_bEditLastControl = control != nullptr ? TRUE : FALSE;
    return control;
}

void CDataExchange::Fail() {
    if (m_hWndLastControl != nullptr) {
        ws::Focus(m_hWndLastControl);
        if (m_bEditLastControl) {
            ws::Send(m_hWndLastControl, EM_SETSEL, 0, -1);
        }
    }
    m_bFailed = true;
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.m_hWnd != nullptr) {
        return;
    }
    // nullptr here means a failed exchange or no such control, and rControl then stays without a
    // window.
    if (HWND control = pDX->PrepareCtrl(nIDC)) {
        rControl.SubclassWindow(control);
    }
}

void DDX_Check(CDataExchange* pDX, int nIDC, BOOL& value) {
    HWND control = pDX->PrepareCtrl(nIDC);
    if (control == nullptr) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        value = static_cast<BOOL>(ws::Send(control, BM_GETCHECK, 0, 0));
    } else {
        // The member is corrected as well, so it matches what the box shows.
        if (value < BST_UNCHECKED || value > BST_INDETERMINATE) {
            value = BST_UNCHECKED;
        }
        ws::Send(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (control == nullptr) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        const std::string text = ws::Text(control);
        value = CString(text.data(), static_cast<int>(text.size()));
    } else {
        ws::SetText(control, value.View());
    }
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
    if (pDX->Failed()) {
        return;
    }
    // The length is in bytes: with nChars 20, eleven two-byte GBK characters make 22 and fail.
    if (pDX->m_bSaveAndValidate && value.GetLength() > nChars) {
        // The box comes before Fail, so the focus is set after it has closed.
        AfxShowMessageBox(
            pDX->m_pDlgWnd != nullptr ? pDX->m_pDlgWnd->m_hWnd : nullptr,
            FormatString(ws::LoadStringResource(IDP_PARSE_STRING_SIZE), {std::to_string(nChars)}),
            MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    } else if (pDX->m_hWndLastControl != nullptr && pDX->m_bEditLastControl) {
        // A negative nChars would become a huge unsigned limit, so it is sent as 0.
        ws::Send(pDX->m_hWndLastControl, EM_LIMITTEXT, static_cast<WPARAM>(nChars > 0 ? nChars : 0),
                 0);
    }
}
