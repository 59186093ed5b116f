#include "platform/rules/dialog_keys.h"

#include "platform/backend_interface/neutral_types.h"

namespace {

constexpr unsigned kHeld = ws::kShiftKey | ws::kControlKey | ws::kAltKey | ws::kSystemKey;

}  // namespace

DialogKeyAction DialogManagerKey(DialogKey key, unsigned modifiers, FocusedControl focus) {
    modifiers &= kHeld;
    switch (key) {
        case DialogKey::F1:
            return DialogKeyAction::Help;
        case DialogKey::Escape:
            return DialogKeyAction::Cancel;
        case DialogKey::Return:
            if (modifiers != 0) {
                return DialogKeyAction::None;
            }
            return focus == FocusedControl::PushButton ? DialogKeyAction::ClickFocused
                                                       : DialogKeyAction::DefaultCommand;
        case DialogKey::Space:
            return modifiers == ws::kAltKey ? DialogKeyAction::KeyMenu : DialogKeyAction::None;
        case DialogKey::Menu:
        case DialogKey::F10:
            // Desktops keep Alt+Space for their own window menu, so the keys that open a
            // context menu open the system menu too; in an edit field they open the
            // field's own menu, as a right click does.
            if (modifiers != (key == DialogKey::F10 ? ws::kShiftKey : 0u)) {
                return DialogKeyAction::None;
            }
            return focus == FocusedControl::Edit ? DialogKeyAction::EditMenu
                                                 : DialogKeyAction::KeyMenu;
        case DialogKey::F4:
            return modifiers == ws::kAltKey ? DialogKeyAction::Close : DialogKeyAction::None;
        case DialogKey::Tab:
            if (modifiers == 0) {
                return DialogKeyAction::NextTabStop;
            }
            return modifiers == ws::kShiftKey ? DialogKeyAction::PreviousTabStop
                                              : DialogKeyAction::None;
        case DialogKey::Other:
            break;
    }
    return DialogKeyAction::None;
}

std::optional<std::size_t> NextTabStop(const std::vector<TabStop>& controls,
                                       std::optional<std::size_t> current, bool backward) {
    const std::size_t count = controls.size();
    if (count == 0) {
        return std::nullopt;
    }
    // From before the first going forward, from after the last going back.
    std::size_t at = current.value_or(backward ? 0 : count - 1);
    for (std::size_t step = 0; step < count; ++step) {
        at = backward ? (at + count - 1) % count : (at + 1) % count;
        if (controls[at].tabStop && controls[at].takesFocus) {
            return at;
        }
    }
    return std::nullopt;
}
