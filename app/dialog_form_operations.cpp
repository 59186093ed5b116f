#include "app/dialog_form_operations.h"

#include "app/converter_dialog.h"

DialogFormOperations::DialogFormOperations(CConverterDlg& dialog) : m_dialog(dialog) {
    TakeMembers();
}

void DialogFormOperations::TakeMembers() {
    m_form.m_strSource.assign(m_dialog.m_strSource.View());
    m_form.m_strEncoded.assign(m_dialog.m_strEncoded.View());
    m_form.m_bPercentPrefix = m_dialog.m_bPercentPrefix;
    m_form.m_bToEncoded = m_dialog.m_bToEncoded;
}

bool DialogFormOperations::ReadForm() {
    const BOOL valid = m_dialog.UpdateData(TRUE);
    // Also after a failure: the members after the failing field kept their
    // previous values, and the form has to show exactly those.
    TakeMembers();
    return valid != FALSE;
}

void DialogFormOperations::WriteForm() {
    m_dialog.m_strSource =
        CString(m_form.m_strSource.data(), static_cast<int>(m_form.m_strSource.size()));
    m_dialog.m_strEncoded =
        CString(m_form.m_strEncoded.data(), static_cast<int>(m_form.m_strEncoded.size()));
    m_dialog.m_bPercentPrefix = m_form.m_bPercentPrefix;
    m_dialog.m_bToEncoded = m_form.m_bToEncoded;
    m_dialog.UpdateData(FALSE);
}

void DialogFormOperations::ShowMessage(const char* text) {
    m_dialog.MessageBox(text);
}

void DialogFormOperations::SetDirectionCaption(const char* caption) {
    m_dialog.m_btnDirection.SetWindowText(caption);
}
