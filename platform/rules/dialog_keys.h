// The keys the window system's dialog manager takes before a control sees them, for a
// backend whose dialogs are not the window system's own (Win32's dialog manager does
// this itself): what each key does, with the modifiers held (ws::KeyModifier) and the
// kind of control that has the focus, and where Tab goes.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

enum class DialogKey { F1, Escape, Return, Space, Menu, F10, F4, Tab, Other };
enum class FocusedControl { PushButton, Edit, Other };

enum class DialogKeyAction {
    None,            // not the dialog manager's: the control or the system has the key
    Help,            // the framework's help rule decides (ws::HelpKeyPressed)
    Cancel,          // IDCANCEL, as the Escape key sends it
    ClickFocused,    // the focused push button is clicked
    DefaultCommand,  // the default push button's command, whether or not a button has it
    KeyMenu,         // the system menu opens (SC_KEYMENU)
    EditMenu,        // the focused field's own menu opens, as a right click opens it
    Close,           // SC_CLOSE
    NextTabStop,
    PreviousTabStop,
};

DialogKeyAction DialogManagerKey(DialogKey key, unsigned modifiers, FocusedControl focus);

// A control in template order, as the tab order sees it.
struct TabStop {
    bool tabStop;
    bool takesFocus;  // enabled and visible
};

// The control Tab (or Shift+Tab) moves to from `current` (none: from before the first):
// the next tab stop that takes the focus, round the end; none when there is no such stop.
std::optional<std::size_t> NextTabStop(const std::vector<TabStop>& controls,
                                       std::optional<std::size_t> current, bool backward);
