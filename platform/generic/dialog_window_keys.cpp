// The keys the window system's dialog manager takes before a control sees them
// (platform/rules/dialog_keys.h), and where Tab moves the focus.
#include "platform/backend_interface/window_events.h"
#include "platform/generic/dialog_window.h"
#include "platform/generic/edit_field.h"
#include "platform/generic/toolkit_traits.h"

// Answers true when the dialog took the key, false to leave it to the control. focus may be the
// window itself, as toolkit::KeyPressed passes it when the focus is elsewhere; every cast then
// gives null and the focus counts as Other.
bool DialogWindow::KeyPressed(ws::Window& focus, DialogKey key, unsigned modifiers) {
    auto* control = dynamic_cast<Control*>(&focus);
    auto* button = dynamic_cast<PushButton*>(control);
    auto* field = dynamic_cast<EditField*>(control);
    FocusedControl focused = FocusedControl::Other;
    // A disabled button that still holds the focus counts as Other, so that the key is not judged
    // as one on a button that can be pressed.
    if (button != nullptr && toolkit::IsEnabled(button->Peer())) {
        focused = FocusedControl::PushButton;
    } else if (field != nullptr) {
        focused = FocusedControl::Edit;
    }
    DialogKeyAction action = DialogManagerKey(key, modifiers, focused);
    const toolkit::Traits& traits = toolkit::SystemTraits();
    const bool contextKey = key == DialogKey::Menu || key == DialogKey::F10;
    // This has to come before the EditMenu fallback below: a context key dropped here stays None
    // and goes on to the control, instead of turning into KeyMenu.
    if (contextKey && !traits.contextMenuKeysOpenSystemMenu) {
        action = DialogKeyAction::None;
    }
    if (action == DialogKeyAction::EditMenu && !traits.fieldMenuFromKeys) {
        action = DialogKeyAction::KeyMenu;
    }
    switch (action) {
        case DialogKeyAction::None:
            return false;
        case DialogKeyAction::Help:
            return ws::HelpKeyPressed(&HelpTarget(), modifiers);
        case DialogKeyAction::Cancel:
            SendCommand(IDCANCEL);
            return true;
        case DialogKeyAction::ClickFocused:
            // button is set here only because DialogManagerKey is told PushButton for a non-null
            // button; EditMenu below relies on field and Edit in the same way.
            button->ReportClick();
            return true;
        case DialogKeyAction::DefaultCommand:
            SendCommand(LOWORD(m_defaultId));
            return true;
        case DialogKeyAction::KeyMenu:
            Send(WM_SYSCOMMAND, SC_KEYMENU, ' ');
            return true;
        case DialogKeyAction::EditMenu:
            toolkit::OpenEditMenu(field->Peer());
            return true;
        case DialogKeyAction::Close:
            Send(WM_SYSCOMMAND, SC_CLOSE, 0);
            return true;
        case DialogKeyAction::NextTabStop:
        case DialogKeyAction::PreviousTabStop: {
            // Stays empty when the focus is on the window itself, so the search then starts from
            // no control.
            std::optional<std::size_t> from;
            for (std::size_t at = 0; at < m_controls.size(); ++at) {
                if (m_controls[at].get() == control) {
                    from = at;
                }
            }
            MoveFocus(action == DialogKeyAction::PreviousTabStop, from);
            // Tab counts as taken even if MoveFocus finds no stop, so a control does not receive
            // it as input.
            return true;
        }
    }
    return false;
}

void DialogWindow::MoveFocus(bool backward, std::optional<std::size_t> from) {
    // Holds one entry for each control, those that are no stop included, so that the index
    // NextTabStop answers is also the index in m_controls.
    std::vector<TabStop> stops;
    stops.reserve(m_controls.size());
    for (const std::unique_ptr<Control>& control : m_controls) {
        stops.push_back({control->IsTabStop(), control->IsTabStop() && control->TakesFocus()});
    }
    if (const std::optional<std::size_t> next = NextTabStop(stops, from, backward)) {
        Control& control = *m_controls[*next];
        toolkit::Focus(control.Peer());
        // The dialog manager selects the whole text of a field it moves the focus to.
        if (dynamic_cast<EditField*>(&control) != nullptr) {
            control.Send(EM_SETSEL, 0, -1);
        }
    }
}
