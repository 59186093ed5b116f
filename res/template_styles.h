// The vocabulary dialog templates are written in: window styles, control
// styles and the standard command ids. The values are the window system's, so
// a template reads as it would in a resource script.
#pragma once

// Window styles.
inline constexpr unsigned long WS_POPUP = 0x80000000UL;
inline constexpr unsigned long WS_CHILD = 0x40000000UL;
inline constexpr unsigned long WS_VISIBLE = 0x10000000UL;
inline constexpr unsigned long WS_DISABLED = 0x08000000UL;
inline constexpr unsigned long WS_CAPTION = 0x00C00000UL;
inline constexpr unsigned long WS_BORDER = 0x00800000UL;
inline constexpr unsigned long WS_SYSMENU = 0x00080000UL;
inline constexpr unsigned long WS_GROUP = 0x00020000UL;
inline constexpr unsigned long WS_TABSTOP = 0x00010000UL;

// Extended window styles.
inline constexpr unsigned long WS_EX_APPWINDOW = 0x00040000UL;

// Dialog styles.
inline constexpr unsigned long DS_SETFONT = 0x40UL;
inline constexpr unsigned long DS_MODALFRAME = 0x80UL;

// Button styles; the low four bits are the button's kind.
inline constexpr unsigned long BS_PUSHBUTTON = 0x0UL;
inline constexpr unsigned long BS_DEFPUSHBUTTON = 0x1UL;
inline constexpr unsigned long BS_AUTOCHECKBOX = 0x3UL;
inline constexpr unsigned long BS_TYPEMASK = 0xFUL;

// Edit styles.
inline constexpr unsigned long ES_LEFT = 0x0UL;
inline constexpr unsigned long ES_AUTOHSCROLL = 0x80UL;

// Static styles; the low five bits are the static's kind.
inline constexpr unsigned long SS_LEFT = 0x0UL;
inline constexpr unsigned long SS_ICON = 0x3UL;
inline constexpr unsigned long SS_TYPEMASK = 0x1FUL;
inline constexpr unsigned long SS_NOPREFIX = 0x80UL;

// Font character sets.
inline constexpr int DEFAULT_CHARSET = 1;

// Standard command ids.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDC_STATIC = -1;
