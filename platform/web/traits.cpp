// How the page differs from Windows, for the dialog manager.
#include "platform/generic/toolkit_traits.h"

const toolkit::Traits toolkit::kSystemTraits{
    // Alt+Space is the browser's, as its window menu's key: Shift+F10 and the Menu key open
    // the system menu instead.
    .contextMenuKeysOpenSystemMenu = true,
    // The browser's own menu of a field has no keys to open it.
    .fieldMenuFromKeys = false,
    // An <input> strips CR and LF from its value.
    .fieldHoldsLineBreaks = false,
};
