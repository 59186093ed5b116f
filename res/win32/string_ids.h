// The strings the Windows program carries in its own string table. Windows brings
// the system menu's and the message box's texts itself; the rest stay.
#pragma once

#include "res/resource_ids.h"

inline constexpr unsigned kWin32StringIds[] = {
    IDS_ABOUTBOX,
    IDP_PARSE_STRING_SIZE,
    IDP_HELP_FILE_MISSING,
    IDP_HELP_ENGINE_MISSING,
};
