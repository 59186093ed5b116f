// The stand-in for the system help engine. There is no WinHelp on this
// system, so no request is ever shown; the framework says why.
#include <QFile>

#include "platform/window_system.h"

ws::HelpAnswer ws::AskHelpEngine(Window*, const std::string& helpFile, unsigned, std::uintptr_t) {
    return QFile::exists(QString::fromLocal8Bit(helpFile)) ? HelpAnswer::EngineMissing
                                                           : HelpAnswer::FileMissing;
}
