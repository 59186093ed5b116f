// How the Linux desktop differs from Windows, for the dialog manager.
#include "platform/generic/toolkit_traits.h"

const toolkit::Traits toolkit::kSystemTraits{
    // The window manager owns the title bar's menu and keeps Alt+Space for its own, so the
    // background's right click, Shift+F10 and the Menu key reach the system menu instead.
    .contextMenuKeysOpenSystemMenu = true,
    // In a field those keys open the field's own menu, as every field of the toolkit does,
    // with the field's undo and redo in it.
    .fieldMenuFromKeys = true,
    // QLineEdit keeps every character it is given.
    .fieldHoldsLineBreaks = true,
};
