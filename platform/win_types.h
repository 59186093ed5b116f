// The window system's basic types, messages and constants. Each backend
// brings its own: the Win32 backend the real ones of <windows.h>, the Qt
// backend stand-ins with the same names and values. The build puts the
// chosen backend's folder on the include path.
#pragma once

#include <window_system_types.h>

// The class library's own command and help numbers, the same on every system.
inline constexpr UINT ID_HELP = 0xE146;
inline constexpr DWORD HID_BASE_RESOURCE = 0x20000;

// Marks a message handler in a class declaration; it has no effect.
#define afx_msg
