// The executable's own module, where its resources are.
#pragma once

#include "platform/win32/windows_api.h"

inline HMODULE ProgramModule() {
    return GetModuleHandleW(nullptr);
}
