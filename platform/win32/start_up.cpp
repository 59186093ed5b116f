// Start-up and end of the Windows program.
#include "platform/start_up.h"

// <windows.h> first, as <commctrl.h> needs it.
#include "platform/win_types.h"

#include <commctrl.h>

#include "platform/win_app.h"
#include "platform/window_system.h"

void AfxWinInit(int&, char**) {
    // The manifest asks for the common controls' version 6, which draws the
    // dialogs in the system's look once its classes are registered.
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
    if (CWinApp* app = AfxGetApp()) {
        app->SetModuleNames(ws::ExecutablePath());
    }
}

void AfxWinTerm() {}

// Nothing here can pull the program out from under its dialogs.
void ws::BeginApplicationRun() {}
void ws::EndApplicationRun() {}
