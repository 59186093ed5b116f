// How the page differs from Windows, for the dialog manager.
#include "platform/generic/toolkit_traits.h"

const toolkit::Traits& toolkit::SystemTraits() {
    static constexpr Traits kTraits{
        // The browser keeps Alt+Space for its own window menu and the page's menu for its
        // own right click, so Shift+F10, the Menu key and a right click on a window's
        // background reach the system menu instead.
        .contextMenuKeysOpenSystemMenu = true,
        // The browser's own menu of a field has no keys to open it.
        .fieldMenuFromKeys = false,
        // A window in the page moves by its title bar, with the mouse.
        .canStartMove = false,
    };
    return kTraits;
}
