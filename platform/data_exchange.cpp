/*
 * Moves values between a dialog's controls and its members, in the direction m_bSaveAndValidate
 * gives. Each DDX function gets its control through PrepareCtrl or PrepareEditCtrl, which also
 * record it for a validator that follows. Once Fail has run, no further control is handed out, so
 * the remaining calls leave their members alone.
 */
#include "platform/data_exchange.h"

#include "platform/dialog_window.h"
#include "platform/message_box.h"
#include "res/resource_ids.h"
#include "res/string_table.h"

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
    auto* dialog = m_pDlgWnd != nullptr ? dynamic_cast<DialogWindow*>(m_pDlgWnd->m_hWnd) : nullptr;
    // Returning before the assignment keeps the control that failed as the last one. A window that
    // is not a DialogWindow gives nullptr too.
    if (m_bFailed || dialog == nullptr) {
        return nullptr;
    }
    m_hWndLastControl = dialog->Item(nIDC);
    m_bEditLastControl = FALSE;
    return m_hWndLastControl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND control = PrepareCtrl(nIDC);
    m_bEditLastControl = control != nullptr ? TRUE : FALSE;
    return control;
}

void CDataExchange::Fail() {
    if (m_hWndLastControl != nullptr) {
        m_hWndLastControl->Widget().setFocus(Qt::OtherFocusReason);
        // Only a control fetched through PrepareEditCtrl gets the selection message; PrepareCtrl
        // clears the flag for other kinds.
        if (m_bEditLastControl) {
            m_hWndLastControl->Send(EM_SETSEL, 0, -1);
        }
    }
    m_bFailed = true;
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    // Later exchanges stop here, without changing the last control.
    if (rControl.m_hWnd != nullptr) {
        return;
    }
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
        value = static_cast<BOOL>(control->Send(BM_GETCHECK));
    } else {
        // An out-of-range member, such as 7, is itself reset to unchecked, not just shown that
        // way.
        if (value < BST_UNCHECKED || value > BST_INDETERMINATE) {
            value = BST_UNCHECKED;
        }
        control->Send(BM_SETCHECK, static_cast<WPARAM>(value));
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND control = pDX->PrepareEditCtrl(nIDC);
    if (control == nullptr) {
        return;
    }
    if (pDX->m_bSaveAndValidate) {
        const std::string text = control->Text();
        value = CString(text.data(), static_cast<int>(text.size()));
    } else {
        control->SetText(value.View());
    }
}

// Call it right after the DDX_Text of the same field, since it acts on the last control. With
// nChars 20, a length of 21 fails and 20 passes.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
    if (pDX->Failed()) {
        return;
    }
    if (pDX->m_bSaveAndValidate && value.GetLength() > nChars) {
        QWidget* owner = pDX->m_pDlgWnd != nullptr && pDX->m_pDlgWnd->m_hWnd != nullptr
                             ? &pDX->m_pDlgWnd->m_hWnd->Widget()
                             : nullptr;
        ShowMessageBox(owner, FromResource(FindString(IDP_PARSE_STRING_SIZE)).arg(nChars),
                       ApplicationCaption(), MB_OK | MB_ICONEXCLAMATION);
        pDX->Fail();
    } else if (pDX->m_hWndLastControl != nullptr && pDX->m_bEditLastControl) {
        pDX->m_hWndLastControl->Send(EM_LIMITTEXT, static_cast<WPARAM>(nChars > 0 ? nChars : 0));
    }
}
