// CMenu: a wrapper over a menu the platform owns, such as a window's system menu.
#pragma once

#include "platform/vocabulary/win_types.h"

class CMenu {
  public:
    HMENU m_hMenu = nullptr;

    // MF_SEPARATOR, or MF_STRING with a command id and its byte text, "&"
    // marking the mnemonic and a tab leading the shortcut shown on the right.
    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
};
