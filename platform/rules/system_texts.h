// The texts Windows draws itself, for the backends that draw them: the system
// menu's entries and the message box's button. The Windows program has no use
// for them, so they stay out of the shared string table in res/.
#pragma once

inline constexpr unsigned IDS_SYSTEM_MOVE = 0xF130;
inline constexpr unsigned IDS_SYSTEM_CLOSE = 0xF131;
inline constexpr unsigned IDS_BUTTON_OK = 0xF132;

// The text with this id (UTF-8), or nullptr when there is none.
const char* FindSystemText(unsigned id);
