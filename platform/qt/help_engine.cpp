// The stand-in for the system help engine. There is no WinHelp on this
// system, so no request is ever shown; the framework says why.
#include "platform/backend_interface/window_system.h"

bool ws::AskHelpEngine(Window*, const std::string&, unsigned, std::uintptr_t) {
    return false;
}
