// The Windows program's entry point; everything else starts from the
// application object. Quorlin takes no arguments.
#include "platform/framework/win_main.h"
#include "platform/win32/windows_api.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return AfxWinMain(0, nullptr);
}
