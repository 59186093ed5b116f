// The stand-in for the system help engine. There is no WinHelp on this
// system, so no request is ever shown; the framework says why.
#include <QFile>

#include "platform/window_system.h"

ws::HelpAnswer ws::AskHelpEngine(HWND, const std::string& helpFile, UINT, DWORD_PTR) {
    return QFile::exists(QString::fromLocal8Bit(helpFile)) ? HelpAnswer::EngineMissing
                                                           : HelpAnswer::FileMissing;
}
