/*
 * Runs a dialog from its template: DoModal builds the window, lets OnInitDialog fill the controls,
 * enters the modal loop and destroys the window. EndDialog records the result that DoModal
 * returns. OK and Cancel arrive through the message map, and commands without an entry there go to
 * the application.
 */
#include "platform/dialog.h"

#include <memory>

#include "platform/dialog_window.h"
#include "platform/win_app.h"

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog() = default;

INT_PTR CDialog::DoModal() {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(static_cast<int>(m_nIDHelp));
    if (dialogTemplate == nullptr || m_hWnd != nullptr) {
        return -1;
    }
    // With no parent given, the main window owns the dialog and stays blocked.
    CWnd* owner = m_pParentWnd;
    // A parent whose window does not exist yet, or no longer does, counts as no parent.
    if (owner == nullptr || owner->m_hWnd == nullptr) {
        owner = AfxGetMainWnd();
    }
    QWidget* ownerWidget = owner != nullptr && owner != this && owner->m_hWnd != nullptr
                               ? &owner->m_hWnd->Widget()
                               : nullptr;

    auto window = std::make_unique<DialogWindow>(*dialogTemplate, ownerWidget);
    window->Attach(this);
    m_hWnd = window.get();
    // Both are reset on each run so that an earlier result cannot leak in; -1 stays if EndDialog
    // is not called.
    m_bEnded = false;
    m_nModalResult = -1;
    if (OnInitDialog()) {
        window->FocusFirstTabStop();
    }
    // OnInitDialog may already have called EndDialog, and then the loop must not start.
    if (!m_bEnded) {
        window->RunModal();
    }
    if (CWinApp* app = AfxGetApp(); app != nullptr && app->m_pMainWnd == this) {
        app->m_pMainWnd = nullptr;
    }
    // Destroying the window detaches this object and every control's object.
    window.reset();
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult) {
    m_nModalResult = nResult;
    m_bEnded = true;
    if (auto* window = dynamic_cast<DialogWindow*>(m_hWnd)) {
        window->End(nResult);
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
    // Failed validation leaves the dialog open for another try.
    if (!UpdateData(TRUE)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, OnOK)
ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()
