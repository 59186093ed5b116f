// For tests and tools only: the system's window behind one of the framework's
// handles, so that a test can drive what the framework made through the
// system's own calls. The program never uses this.
#pragma once

#include "platform/win32/handles.h"

inline HWND SystemWindowOf(ws::Window* window) {
    return SystemHandle(window);
}
