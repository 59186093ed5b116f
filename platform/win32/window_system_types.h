// The Win32 backend's types, messages and constants: the real ones of
// <windows.h>. Every translation unit that sees the framework comes through
// here, so all of them see the same A/W renames (MessageBox, SendMessage,
// LoadString...), also of the framework's members of those names. UNICODE
// stays off: the framework's byte text is GBK, and the backend calls the W
// functions by name.
#pragma once

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef STRICT
#define STRICT
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>
