#include "platform/qt/exit_line.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/module_names.h"
#include "platform/qt/held_stderr.h"
#include "platform/qt/process.h"
#include "platform/qt/qt_strings.h"

namespace {

void ReplaceArgument(std::string& line, std::string_view marker, std::string_view value) {
    if (const auto at = line.find(marker); at != std::string::npos) {
        line.replace(at, marker.size(), value);
    }
}

}  // namespace

std::string FailureLine(const StartUpFailure& failure) {
    const char* text = FindQtString(failure.id);
    std::string line = text != nullptr ? text : "";
    ReplaceArgument(line, "%1", ApplicationNameFromPath(CurrentExecutablePath()));
    ReplaceArgument(line, "%2", failure.detail);
    ReplaceArgument(line, "%3", failure.display);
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
