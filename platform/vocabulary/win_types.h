// The window system's basic types, messages and constants, as the dialogs and
// the framework use them, with Windows' own names and values; the same header
// in every build. A handle is opaque here: it points to the backend's own
// record (platform/backend_interface/neutral_types.h). No backend that includes its
// system's headers includes this one, so no file sees two definitions of a
// name, and the class library's members keep their names (MessageBox,
// SendMessage, LoadString) wherever they are used.
#pragma once

#include <cstdint>

#include "platform/backend_interface/neutral_types.h"
#include "platform/vocabulary/command_ids.h"

using BOOL = int;
inline constexpr BOOL TRUE = 1;
inline constexpr BOOL FALSE = 0;

using UINT = unsigned int;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using LONG = std::int32_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;
using DWORD_PTR = std::uintptr_t;
using WPARAM = ws::WParam;
using LPARAM = ws::LParam;
using LRESULT = ws::Result;
using TCHAR = char;
using LPCTSTR = const char*;  // byte text in the system code page (GBK)

using HWND = ws::Window*;
using HMENU = ws::Menu*;
using HDC = ws::PaintContext*;
using HICON = const ws::Icon*;
using HCURSOR = HICON;

using RECT = ws::Rect;
using LPRECT = RECT*;

constexpr WORD LOWORD(std::uintptr_t value) {
    return static_cast<WORD>(value & 0xFFFF);
}
constexpr WORD HIWORD(std::uintptr_t value) {
    return static_cast<WORD>((value >> 16) & 0xFFFF);
}
constexpr WPARAM MAKEWPARAM(unsigned low, unsigned high) {
    return static_cast<WPARAM>((low & 0xFFFFu) | ((high & 0xFFFFu) << 16));
}

// Messages.
inline constexpr UINT WM_PAINT = 0x000F;
inline constexpr UINT WM_CLOSE = 0x0010;
inline constexpr UINT WM_ICONERASEBKGND = 0x0027;
inline constexpr UINT WM_QUERYDRAGICON = 0x0037;
inline constexpr UINT WM_SETICON = 0x0080;
inline constexpr UINT WM_INITDIALOG = 0x0110;
inline constexpr UINT WM_COMMAND = 0x0111;
inline constexpr UINT WM_SYSCOMMAND = 0x0112;
inline constexpr UINT EM_SETSEL = 0x00B1;
inline constexpr UINT EM_LIMITTEXT = 0x00C5;
inline constexpr UINT BM_GETCHECK = 0x00F0;
inline constexpr UINT BM_SETCHECK = 0x00F1;
inline constexpr UINT DM_SETDEFID = 0x0401;

// Notification codes.
inline constexpr UINT EN_MAXTEXT = 0x0501;
inline constexpr UINT BN_CLICKED = 0;

// Check states.
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;
inline constexpr int BST_INDETERMINATE = 2;

// System commands; the low four bits are the window system's own.
inline constexpr UINT SC_MOVE = 0xF010;
inline constexpr UINT SC_CLOSE = 0xF060;
inline constexpr UINT SC_KEYMENU = 0xF100;

// WM_SETICON.
inline constexpr WPARAM ICON_SMALL = 0;
inline constexpr WPARAM ICON_BIG = 1;

// Menus.
inline constexpr UINT MF_STRING = 0x0000;
inline constexpr UINT MF_SEPARATOR = 0x0800;

// Message boxes.
inline constexpr UINT MB_OK = 0x00;
inline constexpr UINT MB_ICONHAND = 0x10;
inline constexpr UINT MB_ICONQUESTION = 0x20;
inline constexpr UINT MB_ICONEXCLAMATION = 0x30;
inline constexpr UINT MB_ICONASTERISK = 0x40;
inline constexpr UINT MB_ICONMASK = 0xF0;

// Standard command ids.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;

// System metrics.
inline constexpr int SM_CXICON = 11;
inline constexpr int SM_CYICON = 12;

// Help.
inline constexpr UINT HELP_CONTEXT = 0x0001;

// The system's measure of its user interface, as the window system answers it.
int GetSystemMetrics(int nIndex);

// Marks a message handler in a class declaration; it has no effect.
#define afx_msg
