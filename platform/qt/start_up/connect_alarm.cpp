#include "platform/qt/start_up/connect_alarm.h"

#include <signal.h>
#include <unistd.h>

#include <string>

#include "platform/qt/start_up/exit_line.h"
#include "platform/qt/start_up/held_stderr.h"

namespace {

constexpr unsigned kConnectSeconds = 5;

// Prepared before the alarm is armed: its handler may only write and end.
std::string g_noAnswerLine;
std::string g_noAnswerAfterWaylandLine;
volatile sig_atomic_t g_waylandGaveUp = 0;

struct sigaction g_previousAlarm {};
unsigned g_previousSeconds = 0;

void NoAnswerFromDisplay(int) {
    // Only async-signal-safe calls here: the alarm may strike inside malloc.
    const std::string& line = g_waylandGaveUp != 0 ? g_noAnswerAfterWaylandLine : g_noAnswerLine;
    const char* text = line.data();
    std::size_t left = line.size();
    const int real = HeldRealStderr();
    while (left > 0) {
        const ssize_t written = write(real >= 0 ? real : STDERR_FILENO, text, left);
        if (written <= 0) {
            break;
        }
        text += written;
        left -= static_cast<std::size_t>(written);
    }
    _exit(1);
}

}  // namespace

void ArmConnectAlarm(const DisplayFacts& facts) {
    g_noAnswerLine = FailureLine(NoAnswerFailure(facts, false));
    g_noAnswerAfterWaylandLine = FailureLine(NoAnswerFailure(facts, true));
    g_waylandGaveUp = 0;
    struct sigaction noAnswer {};
    noAnswer.sa_handler = NoAnswerFromDisplay;
    sigemptyset(&noAnswer.sa_mask);
    sigaction(SIGALRM, &noAnswer, &g_previousAlarm);
    g_previousSeconds = alarm(kConnectSeconds);
}

void DisarmConnectAlarm() {
    alarm(0);
    sigaction(SIGALRM, &g_previousAlarm, nullptr);
    if (g_previousSeconds != 0) {
        alarm(g_previousSeconds);
    }
}

void NoteWaylandGaveUp() {
    g_waylandGaveUp = 1;
}
