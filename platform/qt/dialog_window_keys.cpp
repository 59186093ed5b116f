// The keys the window system's dialog manager handles before a control sees
// them: F1, Escape, Enter and the system menu's keys.
#include "platform/qt/dialog_window.h"

#include <QKeyEvent>

#include "platform/backend_interface/window_events.h"
#include "platform/qt/byte_limit_edit.h"
#include "platform/qt/controls.h"

namespace {

unsigned HeldModifiers(Qt::KeyboardModifiers modifiers) {
    return (modifiers.testFlag(Qt::ShiftModifier) ? ws::kShiftKey : 0u) |
           (modifiers.testFlag(Qt::ControlModifier) ? ws::kControlKey : 0u) |
           (modifiers.testFlag(Qt::AltModifier) ? ws::kAltKey : 0u) |
           (modifiers.testFlag(Qt::MetaModifier) ? ws::kSystemKey : 0u);
}

}  // namespace

void DialogWindow::SendCommand(UINT id) {
    Send(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
         reinterpret_cast<LPARAM>(Item(static_cast<int>(id))));
}

bool DialogWindow::HandleKey(const QKeyEvent& event, QWidget& target) {
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (event.key()) {
        case Qt::Key_F1:
            return ws::HelpKeyPressed(this, HeldModifiers(modifiers));
        case Qt::Key_Escape:
            SendCommand(IDCANCEL);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (modifiers != Qt::NoModifier) {
                return false;
            }
            // A focused push button is clicked; anywhere else Enter is the default
            // push button's command, whether or not a button has that id.
            if (auto* button = dynamic_cast<PushButton*>(FromWidget(&target));
                button != nullptr && button->Button().isEnabled()) {
                button->Button().click();
            } else {
                SendCommand(LOWORD(m_defaultId));
            }
            return true;
        case Qt::Key_Space:
            if (modifiers != Qt::AltModifier) {
                return false;
            }
            Send(WM_SYSCOMMAND, SC_KEYMENU, ' ');
            return true;
        case Qt::Key_Menu:
        case Qt::Key_F10:
            // Window managers keep Alt+Space for their own window menu, so the
            // keys that open a context menu open ours too; in an edit field
            // they open the field's own menu, as a right click does.
            if (modifiers != (event.key() == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier)) {
                return false;
            }
            if (auto* edit = dynamic_cast<ByteLimitEdit*>(FromWidget(&target))) {
                edit->OpenEditMenu();
            } else {
                Send(WM_SYSCOMMAND, SC_KEYMENU, ' ');
            }
            return true;
        case Qt::Key_F4:
            if (modifiers != Qt::AltModifier) {
                return false;
            }
            Send(WM_SYSCOMMAND, SC_CLOSE, 0);
            return true;
        default:
            return false;
    }
}
