// The program's whole life, from the process's main.
#include "platform/qt/lost_display.h"
#include "platform/start_up.h"
#include "platform/win_app.h"

int AfxWinMain(int argc, char** argv) {
    if (!AfxWinInit(argc, argv)) {
        return 1;
    }
    int status = 0;
    if (CWinApp* app = AfxGetApp()) {
        GuardDialogsFromExit();
        // InitInstance returning FALSE means there is no message loop to run.
        status = app->InitInstance() ? app->Run() : app->ExitInstance();
        EndDialogsGuard();
    }
    AfxWinTerm();
    return status;
}
