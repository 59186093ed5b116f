#include "platform/menu.h"

#include "platform/native_menu.h"
#include "platform/native_window.h"

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    if (m_hMenu == nullptr) {
        return FALSE;
    }
    const bool separator = (nFlags & MF_SEPARATOR) != 0;
    m_hMenu->items.push_back(
        {nFlags, separator ? 0 : nIDNewItem,
         separator || lpszNewItem == nullptr ? QString() : FromAnsi(lpszNewItem)});
    return TRUE;
}
