// The system's help engine, WinHelp, where there is one.
#include <string>

#include "platform/backend_interface/window_system.h"
#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"

bool ws::AskHelpEngine(Window* mainWindow, const std::string& helpFile, unsigned command,
                       std::uintptr_t data) {
    const std::wstring path = WideFromUtf8(helpFile);
    return WinHelpW(SystemHandle(mainWindow), path.c_str(), command, data) != FALSE;
}
