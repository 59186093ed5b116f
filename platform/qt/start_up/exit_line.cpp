#include "platform/qt/start_up/exit_line.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/qt/process.h"
#include "platform/qt/qt_strings.h"
#include "platform/qt/start_up/held_stderr.h"
#include "platform/rules/format_string.h"
#include "platform/rules/module_names.h"

std::string FailureLine(const StartUpFailure& failure) {
    const char* text = FindQtString(failure.id);
    std::string line = FormatString(
        text != nullptr ? text : "",
        {ApplicationNameFromPath(CurrentExecutablePath()), failure.detail, failure.display});
    line += '\n';
    return line;
}

void ExitWithLine(const std::string& line) {
    // The Wayland plugin reads the display on a thread of its own, so the
    // main thread and that one may both see the compositor go: the first
    // says so and ends the process, the other waits for that.
    static std::atomic_flag ending;
    if (ending.test_and_set()) {
        for (;;) {
            pause();
        }
    }
    StopHoldingStderr();
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}
