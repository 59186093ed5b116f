// The keys the window system's dialog manager handles before a control sees them
// (platform/rules/dialog_keys.h), and the field's own undo and redo, carried out
// on the page's controls.
#include "platform/backend_interface/window_events.h"
#include "platform/rules/dialog_keys.h"
#include "platform/web/byte_limit_edit.h"
#include "platform/web/controls.h"
#include "platform/web/dialog_window.h"

namespace {

DialogKey KeyOf(int key) {
    switch (key) {
        case dom::kF1:
            return DialogKey::F1;
        case dom::kEscape:
            return DialogKey::Escape;
        case dom::kEnter:
            return DialogKey::Return;
        case dom::kSpace:
            return DialogKey::Space;
        case dom::kMenuKey:
            return DialogKey::Menu;
        case dom::kF10:
            return DialogKey::F10;
        case dom::kF4:
            return DialogKey::F4;
        case dom::kTab:
            return DialogKey::Tab;
        default:
            return DialogKey::Other;
    }
}

}  // namespace

void DialogWindow::SendCommand(UINT id) {
    Send(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
         reinterpret_cast<LPARAM>(Item(static_cast<int>(id))));
}

void DialogWindow::HandleKey(const dom::Event& event) {
    ws::Window* target = ws::Window::FromElement(event.handle);
    auto* edit = dynamic_cast<ByteLimitEdit*>(target);
    if (event.key == dom::kUndo || event.key == dom::kRedo) {
        if (edit != nullptr) {
            event.key == dom::kUndo ? edit->Undo() : edit->Redo();
        }
        return;
    }
    auto* button = dynamic_cast<PushButton*>(target);
    auto* box = dynamic_cast<CheckBox*>(target);
    if (event.key == dom::kSpace && event.modifiers == 0) {
        // The page leaves a button's space to the program, so that a key's click is
        // one click however the key came.
        if (button != nullptr && qd_is_enabled(button->Element()) != 0) {
            button->ReportClick();
        } else if (box != nullptr && qd_is_enabled(box->Element()) != 0) {
            box->Toggle();
        }
        return;
    }
    FocusedControl focus = FocusedControl::Other;
    if (button != nullptr && qd_is_enabled(button->Element()) != 0) {
        focus = FocusedControl::PushButton;
    } else if (edit != nullptr) {
        focus = FocusedControl::Edit;
    }
    switch (DialogManagerKey(KeyOf(event.key), event.modifiers, focus)) {
        case DialogKeyAction::None:
            break;
        case DialogKeyAction::Help:
            ws::HelpKeyPressed(this, event.modifiers);
            break;
        case DialogKeyAction::Cancel:
            SendCommand(IDCANCEL);
            break;
        case DialogKeyAction::ClickFocused:
            button->ReportClick();
            break;
        case DialogKeyAction::DefaultCommand:
            SendCommand(LOWORD(m_defaultId));
            break;
        case DialogKeyAction::KeyMenu:
        case DialogKeyAction::EditMenu:  // the browser's own menu of a field has no keys to open it
            Send(WM_SYSCOMMAND, SC_KEYMENU, ' ');
            break;
        case DialogKeyAction::Close:
            Send(WM_SYSCOMMAND, SC_CLOSE, 0);
            break;
        case DialogKeyAction::NextTabStop:
        case DialogKeyAction::PreviousTabStop: {
            std::optional<std::size_t> from;
            for (std::size_t at = 0; at < m_controls.size(); ++at) {
                if (m_controls[at] == target) {
                    from = at;
                }
            }
            MoveFocus(event.modifiers == ws::kShiftKey, from);
            break;
        }
    }
}

void DialogWindow::MoveFocus(bool backward, std::optional<std::size_t> from) {
    std::vector<TabStop> stops;
    for (Control* control : m_controls) {
        const bool tabStop = dynamic_cast<StaticText*>(control) == nullptr &&
                             qd_is_tab_stop(control->Element()) != 0;
        stops.push_back({tabStop, qd_takes_focus(control->Element()) != 0});
    }
    if (const std::optional<std::size_t> next = NextTabStop(stops, from, backward)) {
        Control& control = *m_controls[*next];
        qd_focus(control.Element());
        // A field tabbed into has its whole text selected.
        if (dynamic_cast<ByteLimitEdit*>(&control) != nullptr) {
            control.Send(EM_SETSEL, 0, -1);
        }
    }
}
