// Start-up and end of the Windows program's side of the platform.
#include "platform/win32/windows_api.h"

#include <commctrl.h>

#include "platform/backend_interface/window_system.h"

void ws::StartPlatform(int&, char**) {
    // The manifest asks for the common controls' version 6, which draws the
    // dialogs in the system's look once its classes are registered.
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
}

void ws::StopPlatform() {}

// Nothing here can pull the program out from under its dialogs.
void ws::BeginApplicationRun() {}
void ws::EndApplicationRun() {}
