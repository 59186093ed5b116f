// The vocabulary dialog templates are written in: window styles, control
// styles and the standard command ids, with the window system's values, so a
// template holds what a resource script would. The names are the templates'
// own, apart from the system's spelling of them (in the comments, and in the
// resource script tools/win32_resources writes), so that this header can sit
// beside any system's headers.
#pragma once

namespace template_style {

// Window styles.
inline constexpr unsigned long kPopup = 0x80000000UL;     // WS_POPUP
inline constexpr unsigned long kChild = 0x40000000UL;     // WS_CHILD
inline constexpr unsigned long kVisible = 0x10000000UL;   // WS_VISIBLE
inline constexpr unsigned long kDisabled = 0x08000000UL;  // WS_DISABLED
inline constexpr unsigned long kCaption = 0x00C00000UL;   // WS_CAPTION
inline constexpr unsigned long kBorder = 0x00800000UL;    // WS_BORDER
inline constexpr unsigned long kSysMenu = 0x00080000UL;   // WS_SYSMENU
inline constexpr unsigned long kGroup = 0x00020000UL;     // WS_GROUP
inline constexpr unsigned long kTabStop = 0x00010000UL;   // WS_TABSTOP

// Extended window styles.
inline constexpr unsigned long kAppWindow = 0x00040000UL;  // WS_EX_APPWINDOW

// Dialog styles.
inline constexpr unsigned long kSetFont = 0x40UL;     // DS_SETFONT
inline constexpr unsigned long kModalFrame = 0x80UL;  // DS_MODALFRAME

// Button styles; the low four bits are the button's kind.
inline constexpr unsigned long kPushButton = 0x0UL;      // BS_PUSHBUTTON
inline constexpr unsigned long kDefPushButton = 0x1UL;   // BS_DEFPUSHBUTTON
inline constexpr unsigned long kAutoCheckBox = 0x3UL;    // BS_AUTOCHECKBOX
inline constexpr unsigned long kButtonKindMask = 0xFUL;  // BS_TYPEMASK

// Edit styles.
inline constexpr unsigned long kEditLeft = 0x0UL;      // ES_LEFT
inline constexpr unsigned long kAutoHScroll = 0x80UL;  // ES_AUTOHSCROLL

// Static styles; the low five bits are the static's kind.
inline constexpr unsigned long kStaticLeft = 0x0UL;       // SS_LEFT
inline constexpr unsigned long kStaticIcon = 0x3UL;       // SS_ICON
inline constexpr unsigned long kStaticKindMask = 0x1FUL;  // SS_TYPEMASK
inline constexpr unsigned long kNoPrefix = 0x80UL;        // SS_NOPREFIX

// Font character sets.
inline constexpr int kDefaultCharset = 1;  // DEFAULT_CHARSET

// Standard command ids.
inline constexpr int kOkId = 1;       // IDOK
inline constexpr int kCancelId = 2;   // IDCANCEL
inline constexpr int kStaticId = -1;  // IDC_STATIC

}  // namespace template_style
