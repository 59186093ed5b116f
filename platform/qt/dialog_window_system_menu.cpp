// The dialog's system menu, which the constructor fills, and opening it.
#include "platform/qt/dialog_window.h"

#include <QMenu>

HMENU DialogWindow::SystemMenu() {
    return m_hasSystemMenu ? &m_systemMenuItems : nullptr;
}

void DialogWindow::OpenSystemMenu(QPoint globalPosition) {
    if (!m_hasSystemMenu) {
        return;
    }
    QMenu menu(m_dialog.get());
    for (const ws::Menu::Item& item : m_systemMenuItems.items) {
        if ((item.flags & MF_SEPARATOR) != 0) {
            menu.addSeparator();
        } else {
            menu.addAction(item.Shown())->setData(QVariant(static_cast<qulonglong>(item.id)));
        }
    }
    if (QAction* chosen = menu.exec(globalPosition)) {
        Send(WM_SYSCOMMAND, static_cast<WPARAM>(chosen->data().toULongLong()), 0);
    }
}
