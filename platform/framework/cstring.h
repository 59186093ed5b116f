// CString: an owned byte text in the system code page (GBK). It may hold any
// bytes, including ones that are not valid GBK; its length is in bytes.
#pragma once

#include <string>
#include <string_view>

#include "platform/vocabulary/win_types.h"

class CString {
  public:
    CString() = default;
    CString(LPCTSTR text);
    CString(LPCTSTR text, int nLength);

    int GetLength() const { return static_cast<int>(m_text.size()); }
    BOOL IsEmpty() const { return m_text.empty() ? TRUE : FALSE; }

    operator LPCTSTR() const { return m_text.c_str(); }
    std::string_view View() const { return m_text; }

    CString& operator=(LPCTSTR text);

    // The string-table entry as byte text; false, leaving the string empty, when
    // there is none or it is empty.
    BOOL LoadString(UINT nID);

  private:
    std::string m_text;
};
