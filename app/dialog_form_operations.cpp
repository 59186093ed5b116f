/*
 * Stands between the conversion commands and the dialog, holding its own copy of the form.
 * ReadForm brings the controls into the dialog's members and then into the copy; WriteForm goes
 * back the same way. A command's changes to the copy stay invisible until WriteForm, whereas
 * messages and the direction caption take effect at once.
 */
#include "app/dialog_form_operations.h"

DialogFormOperations::DialogFormOperations(CWnd& dialog, const Members& members)
    : m_dialog(dialog), m_members(members) {
    // Fills the copy from the members as they stand, without reading the controls.
    TakeMembers();
}

void DialogFormOperations::TakeMembers() {
    m_form.m_strSource.assign(m_members.source.View());
    m_form.m_strEncoded.assign(m_members.encoded.View());
    m_form.m_bPercentPrefix = m_members.percentPrefix;
    m_form.m_bToEncoded = m_members.toEncoded;
}

bool DialogFormOperations::ReadForm() {
    const BOOL valid = m_dialog.UpdateData(TRUE);
    // Also after a failure: the members after the failing field kept their
    // previous values, and the form has to show exactly those.
    TakeMembers();
    return valid != FALSE;
}

void DialogFormOperations::WriteForm() {
    m_members.source =
        CString(m_form.m_strSource.data(), static_cast<int>(m_form.m_strSource.size()));
    m_members.encoded =
        CString(m_form.m_strEncoded.data(), static_cast<int>(m_form.m_strEncoded.size()));
    m_members.percentPrefix = m_form.m_bPercentPrefix;
    m_members.toEncoded = m_form.m_bToEncoded;
    m_dialog.UpdateData(FALSE);
}

void DialogFormOperations::ShowMessage(const char* text) {
    m_dialog.MessageBox(text);
}

void DialogFormOperations::SetDirectionCaption(const char* caption) {
    m_members.direction.SetWindowText(caption);
}
