#include "platform/qt/key_names.h"

#include "platform/backend_interface/neutral_types.h"

std::optional<DialogKey> DialogKeyOf(int key) {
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
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return DialogKey::Tab;
        default:
            return std::nullopt;
    }
}

unsigned HeldModifiers(Qt::KeyboardModifiers modifiers) {
    return (modifiers.testFlag(Qt::ShiftModifier) ? ws::kShiftKey : 0u) |
           (modifiers.testFlag(Qt::ControlModifier) ? ws::kControlKey : 0u) |
           (modifiers.testFlag(Qt::AltModifier) ? ws::kAltKey : 0u) |
           (modifiers.testFlag(Qt::MetaModifier) ? ws::kSystemKey : 0u);
}
