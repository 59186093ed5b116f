// The browser backend's own strings: what the page says once the program has
// ended. The desktop programs have no use for them, so they stay out of the
// shared string table.
#pragma once

inline constexpr unsigned IDS_PROGRAM_ENDED = 0xF140;  // %1 the application name
inline constexpr unsigned IDS_START_AGAIN = 0xF141;
// The name a reader gives the title bar's button that opens the window menu, and the menu.
inline constexpr unsigned IDS_WINDOW_MENU = 0xF142;
// What a reader is told when a field refuses a character.
inline constexpr unsigned IDS_FIELD_FULL = 0xF143;
inline constexpr unsigned IDS_NOT_IN_CODE_PAGE = 0xF144;

// The string with this id (UTF-8), or nullptr when there is none.
const char* FindWebString(unsigned id);
