/*
 * Appends items to a menu known by its handle, failing without one; separators get id 0 and empty
 * text, whatever was passed.
 */
#include "platform/framework/menu.h"

#include "platform/backend_interface/window_system.h"

BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    if (m_hMenu == nullptr) {
        return FALSE;
    }
    const bool separator = (nFlags & MF_SEPARATOR) != 0;
    return ws::AddMenuItem(m_hMenu, nFlags, separator ? 0 : nIDNewItem,
                           separator || lpszNewItem == nullptr ? "" : lpszNewItem)
               ? TRUE
               : FALSE;
}
