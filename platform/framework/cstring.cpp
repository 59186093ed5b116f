/*
 * Fills the byte text from C strings, counted buffers and string-table entries, with null stored
 * as empty.
 */
#include "platform/framework/cstring.h"

#include "platform/backend_interface/window_system.h"

CString::CString(LPCTSTR text) : m_text(text != nullptr ? text : "") {}

// Copies exactly nLength bytes, zero bytes included; a zero or negative length gives empty text.
CString::CString(LPCTSTR text, int nLength)
    : m_text(text != nullptr && nLength > 0 ? std::string(text, static_cast<std::size_t>(nLength))
                                            : std::string()) {}

CString& CString::operator=(LPCTSTR text) {
    m_text = text != nullptr ? text : "";
    return *this;
}

BOOL CString::LoadString(UINT nID) {
    m_text = ws::LoadStringResource(nID);
    return m_text.empty() ? FALSE : TRUE;
}
