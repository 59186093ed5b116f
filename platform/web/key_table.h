// The page's keys and events by one table, which both the program and the page's
// script read: the script learns the numbers from the program when it starts
// (DefineEventTable), so that the two cannot drift.
#pragma once

// What the user did, as the page queues it.
enum EventKind {
    kClicked = 1,           // a button or a box, by the mouse or its own key
    kKey = 2,               // a = the key's number, b = the modifiers (ws::KeyModifier)
    kFieldChanged = 3,      // the field's value changed by the browser's own editing; a = typed
    kPasted = 4,            // text: what a paste would put in the field
    kCloseButton = 5,       // the title bar's close button
    kMenuAsked = 6,         // the system menu: from the icon (a = 0), or the mouse at (a, b) - 1
    kPosted = 8,            // a = what the program posted (PostAction)
    kMenuChosen = 9,        // a = the entry's command, 0 when the menu closed without one
    kMenuKeyPressed = 10,   // a key in the open menu: key = its MenuKey number, text = a letter
    kBlockedClick = 11,     // a click on a window under the one on top
    kFocusLost = 12,        // the control's focus went to nothing of the program's
    kWorkAreaChanged = 13,  // the page's size changed
    kMoveKeyPressed = 14,   // a key of a move from the keyboard: key = its MoveKey number
    kWindowDragged = 15,    // the title bar dragged so that the frame would be at (a, b)
};

// The keys the program has a rule for, by the page's names for them.
enum KeyNumber {
    kF1 = 1,
    kEscape = 2,
    kEnter = 3,
    kAltSpace = 4,
    kMenuKey = 5,
    kF10 = 6,
    kF4 = 7,
    kTab = 8,
    kUndo = 9,
    kRedo = 10,
};

struct KeyName {
    const char* name;  // KeyboardEvent.key, or "Control+" and a letter
    KeyNumber number;
    unsigned required;  // modifiers the key is ours only with
};

inline constexpr KeyName kKeyNames[] = {
    {"F1", kF1, 0},
    {"Escape", kEscape, 0},
    {"Enter", kEnter, 0},
    {" ", kAltSpace, 4},
    {"ContextMenu", kMenuKey, 0},
    {"F10", kF10, 0},
    {"F4", kF4, 0},
    {"Tab", kTab, 0},
    {"Control+z", kUndo, 0},
    {"Control+y", kRedo, 0},
};

struct EventName {
    const char* name;
    EventKind kind;
};

inline constexpr EventName kEventNames[] = {
    {"clicked", kClicked},
    {"key", kKey},
    {"fieldChanged", kFieldChanged},
    {"pasted", kPasted},
    {"closeButton", kCloseButton},
    {"menuAsked", kMenuAsked},
    {"posted", kPosted},
    {"menuChosen", kMenuChosen},
    {"menuKey", kMenuKeyPressed},
    {"blockedClick", kBlockedClick},
    {"focusLost", kFocusLost},
    {"workAreaChanged", kWorkAreaChanged},
    {"moveKey", kMoveKeyPressed},
    {"windowDragged", kWindowDragged},
};

// The open menu's keys, as MenuKey (platform/rules/menu_keys.h) numbers them, from 1.
struct MenuKeyName {
    const char* name;
    int number;
};

inline constexpr MenuKeyName kMenuKeyNames[] = {
    {"ArrowDown", 1}, {"ArrowUp", 2}, {"Home", 3}, {"End", 4}, {"Enter", 5},  {" ", 5},
    {"Escape", 6},    {"Tab", 6},     {"Alt", 6},  {"F10", 6}, {"letter", 7},
};

// The keys of a window moving from the keyboard, as MoveKey (platform/rules/move_keys.h)
// numbers them, from 1, and "click" for a press of the pointer; the page gives every
// other key to the move as well, unqueued.
struct MoveKeyName {
    const char* name;
    int number;
};

inline constexpr MoveKeyName kMoveKeyNames[] = {
    {"ArrowLeft", 1}, {"ArrowRight", 2}, {"ArrowUp", 3}, {"ArrowDown", 4},
    {"Enter", 5},     {"Escape", 6},     {"click", 7},
};
