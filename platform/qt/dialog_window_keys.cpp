// The keys the window system's dialog manager handles before a control sees
// them (platform/rules/dialog_keys.h), carried out on the toolkit's widgets.
#include "platform/qt/dialog_window.h"

#include <QKeyEvent>

#include "platform/backend_interface/window_events.h"
#include "platform/qt/byte_limit_edit.h"
#include "platform/qt/controls.h"
#include "platform/rules/dialog_keys.h"

namespace {

unsigned HeldModifiers(Qt::KeyboardModifiers modifiers) {
    return (modifiers.testFlag(Qt::ShiftModifier) ? ws::kShiftKey : 0u) |
           (modifiers.testFlag(Qt::ControlModifier) ? ws::kControlKey : 0u) |
           (modifiers.testFlag(Qt::AltModifier) ? ws::kAltKey : 0u) |
           (modifiers.testFlag(Qt::MetaModifier) ? ws::kSystemKey : 0u);
}

DialogKey KeyOf(int key) {
    switch (key) {
        case Qt::Key_F1:
            return DialogKey::F1;
        case Qt::Key_Escape:
            return DialogKey::Escape;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return DialogKey::Return;
        case Qt::Key_Space:
            return DialogKey::Space;
        case Qt::Key_Menu:
            return DialogKey::Menu;
        case Qt::Key_F10:
            return DialogKey::F10;
        case Qt::Key_F4:
            return DialogKey::F4;
        default:
            return DialogKey::Other;
    }
}

}  // namespace

void DialogWindow::SendCommand(UINT id) {
    Send(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
         reinterpret_cast<LPARAM>(Item(static_cast<int>(id))));
}

bool DialogWindow::HandleKey(const QKeyEvent& event, QWidget& target) {
    const unsigned modifiers = HeldModifiers(event.modifiers());
    FocusedControl focus = FocusedControl::Other;
    auto* button = dynamic_cast<PushButton*>(FromWidget(&target));
    auto* edit = dynamic_cast<ByteLimitEdit*>(FromWidget(&target));
    if (button != nullptr && button->Button().isEnabled()) {
        focus = FocusedControl::PushButton;
    } else if (edit != nullptr) {
        focus = FocusedControl::Edit;
    }
    switch (DialogManagerKey(KeyOf(event.key()), modifiers, focus)) {
        case DialogKeyAction::None:
        case DialogKeyAction::NextTabStop:  // the toolkit's own focus chain is the tab order
        case DialogKeyAction::PreviousTabStop:
            return false;
        case DialogKeyAction::Help:
            return ws::HelpKeyPressed(this, modifiers);
        case DialogKeyAction::Cancel:
            SendCommand(IDCANCEL);
            return true;
        case DialogKeyAction::ClickFocused:
            button->Button().click();
            return true;
        case DialogKeyAction::DefaultCommand:
            SendCommand(LOWORD(m_defaultId));
            return true;
        case DialogKeyAction::KeyMenu:
            Send(WM_SYSCOMMAND, SC_KEYMENU, ' ');
            return true;
        case DialogKeyAction::EditMenu:
            edit->OpenEditMenu();
            return true;
        case DialogKeyAction::Close:
            Send(WM_SYSCOMMAND, SC_CLOSE, 0);
            return true;
    }
    return false;
}
