// The program's whole life, the same on every system; a backend only starts
// and stops its side, and arms what it must while the application's dialogs
// may be up.
#include "platform/framework/win_main.h"
#include "platform/backend_interface/window_system.h"
#include "platform/framework/win_app.h"

void AfxWinInit(int& argc, char** argv) {
    ws::StartPlatform(argc, argv);
    if (CWinApp* app = AfxGetApp()) {
        app->SetModuleNames(ws::ExecutablePath());
    }
}

void AfxWinTerm() {
    ws::StopPlatform();
}

int AfxWinMain(int argc, char** argv) {
    AfxWinInit(argc, argv);
    int status = 0;
    if (CWinApp* app = AfxGetApp()) {
        ws::BeginApplicationRun();
        // InitInstance returning FALSE means there is no message loop to run.
        status = app->InitInstance() ? app->Run() : app->ExitInstance();
        ws::EndApplicationRun();
    }
    AfxWinTerm();
    return status;
}
