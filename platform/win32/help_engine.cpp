// The system's help engine, WinHelp, where there is one and a file for it.
#include <string>

#include "platform/win32/handles.h"
#include "platform/win32/wide_text.h"
#include "platform/window_system.h"

ws::HelpAnswer ws::AskHelpEngine(Window* mainWindow, const std::string& helpFile, unsigned command,
                                 std::uintptr_t data) {
    const std::wstring path = WideFromUtf8(helpFile);
    // The engine would only start to say that the file is missing, in a
    // window of its own.
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        return HelpAnswer::FileMissing;
    }
    return WinHelpW(Native(mainWindow), path.c_str(), command, data) ? HelpAnswer::Shown
                                                                     : HelpAnswer::EngineMissing;
}
