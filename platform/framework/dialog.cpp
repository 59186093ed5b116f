/*
 * Runs a modal dialog through the window system, which is given the dialog object, its template id
 * and its owner. DoModal blocks in RunModalDialog until the result is known, then clears the
 * handles that referred to the window. OnOK and OnCancel end it through EndDialog, and OnCmdMsg
 * passes unhandled commands to the application.
 */
#include "platform/framework/dialog.h"

#include "platform/backend_interface/window_system.h"
#include "platform/framework/win_app.h"
#include "platform/rules/window_placement.h"

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal() {
    // A dialog already on screen cannot be run a second time.
    if (m_hWnd != nullptr) {
        return -1;
    }
    // With no parent given, the main window owns the dialog and stays blocked.
    CWnd* owner = m_pParentWnd;
    if (owner == nullptr || owner->m_hWnd == nullptr) {
        owner = AfxGetMainWnd();
    }
    HWND ownerWindow = owner != nullptr && owner != this ? owner->m_hWnd : nullptr;
    const DialogTemplate* dialogTemplate = FindDialogTemplate(static_cast<int>(m_nIDHelp));
    // An unknown template only turns centring off here; RunModalDialog still gets the id and
    // supplies the result.
    const bool centre = dialogTemplate != nullptr && CentredWhenOpened(*dialogTemplate);
    const INT_PTR result =
        ws::RunModalDialog(*this, static_cast<int>(m_nIDHelp), ownerWindow, centre);
    // The window is gone, and with the main dialog's window the main window.
    m_hWnd = nullptr;
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
    }
    return result;
}

void CDialog::EndDialog(int nResult) {
    // Without a window there is nothing to end, and the result is dropped.
    if (m_hWnd != nullptr) {
        ws::EndModalDialog(m_hWnd, nResult);
    }
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

BOOL CDialog::OnCmdMsg(UINT nID, int nCode) {
    if (CWnd::OnCmdMsg(nID, nCode)) {
        return TRUE;
    }
    CWinApp* app = AfxGetApp();
    return app != nullptr ? app->OnCmdMsg(nID, nCode) : FALSE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

// OnOK and OnCancel are virtual, so a derived dialog can override them without adding entries of
// its own.
BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()
