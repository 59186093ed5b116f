// The one line the program ends with when it cannot start or loses its display.
#pragma once

#include <string>

#include "platform/qt/start_up/toolkit_messages.h"

// A line of the Qt backend's table for stderr: the program's name for %1,
// the failure's detail and display for %2 and %3.
std::string FailureLine(const StartUpFailure& failure);

// Writes the line to the real standard error and ends the process with status 1.
[[noreturn]] void ExitWithLine(const std::string& line);
