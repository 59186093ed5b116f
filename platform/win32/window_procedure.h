// Windows whose messages pass through an attached object: the window procedure
// is replaced by one that hands every message to the object's WindowProc (and
// so its message map); what the map leaves goes on to the procedure the window
// had before.
#pragma once

#include "platform/win32/windows_api.h"

// The procedure the window had before it was routed through its object, or
// nullptr when it is not.
WNDPROC OriginalProcedure(HWND window);
