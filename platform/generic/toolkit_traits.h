// Where a toolkit's system really differs from Windows, declared once by that
// backend (its traits.cpp), each with its reason beside it. The dialog manager asks
// these and nothing else about which system it is on.
#pragma once

namespace toolkit {

struct Traits {
    // The keys that open a context menu (Shift+F10, the Menu key) and a right click on
    // a window's background open its system menu, where Windows leaves them to the
    // title bar: the window manager or the browser owns the title bar's menu and
    // Alt+Space.
    bool contextMenuKeysOpenSystemMenu;
    // The field's own edit menu opens from those keys in a field. Without it they open
    // the system menu there too.
    bool fieldMenuFromKeys;
    // The toolkit's line edit holds a CR or an LF the program sets. Where it cannot, the
    // field shows each as a visible mark that keeps its byte.
    bool fieldHoldsLineBreaks;
};

// The backend's own, in its traits.cpp.
extern const Traits kSystemTraits;

inline const Traits& SystemTraits() {
    return kSystemTraits;
}

}  // namespace toolkit
