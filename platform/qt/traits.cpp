// How the Linux desktop differs from Windows, for the dialog manager.
#include "platform/generic/toolkit_traits.h"

const toolkit::Traits& toolkit::SystemTraits() {
    static constexpr Traits kTraits{
        // The window manager owns the title bar's menu and keeps Alt+Space for its own,
        // so the background's right click, Shift+F10 and the Menu key reach the system
        // menu instead.
        .contextMenuKeysOpenSystemMenu = true,
        // A field's own menu opens from those keys, as the toolkit's fields do.
        .fieldMenuFromKeys = true,
        // The window manager moves a window when asked to.
        .canStartMove = true,
    };
    return kTraits;
}
