// The class library's own command and help numbers, the same on every system.
// They are none of the window system's names, so that a test beside the
// system's headers can use them too.
#pragma once

#include <cstdint>

inline constexpr unsigned int ID_HELP = 0xE146;
inline constexpr std::uint32_t HID_BASE_RESOURCE = 0x20000;
