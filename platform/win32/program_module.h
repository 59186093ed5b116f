// The executable's own module, where its resources are.
#pragma once

#include "platform/win_types.h"

inline HMODULE ProgramModule() {
    return GetModuleHandleW(nullptr);
}
