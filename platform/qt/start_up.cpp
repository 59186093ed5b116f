#include "platform/start_up.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/module_names.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/process.h"
#include "platform/win_app.h"
#include "res/resource_ids.h"
#include "res/string_table.h"

namespace {

std::string g_executablePath;

struct Toolkit {
    // The toolkit sees the program's name and nothing of its command line:
    // Quorlin takes no arguments, and Qt's own (-reverse, -style, -platform)
    // would change the dialog behind the user's back.
    std::string name;
    std::array<char*, 2> argv{};
    int argc = 1;
    std::unique_ptr<QApplication> application;
    QTranslator translator;
};
std::unique_ptr<Toolkit> g_toolkit;

struct HeldMessage {
    QtMsgType type;
    QString text;
};
std::vector<HeldMessage> g_heldMessages;
QtMessageHandler g_runHandlerPrevious = nullptr;
// Between InitInstance and the end of ExitInstance: the dialogs may be up.
bool g_applicationRunning = false;

// A display that takes the connection and never answers would keep the start
// waiting forever without a word.
constexpr unsigned kConnectSeconds = 5;
// Prepared before the alarm is armed: its handler may only write and end.
std::string g_noAnswerLine;

std::string ReadExecutablePath(const char* argv0) {
    std::error_code error;
    std::string path = std::filesystem::read_symlink("/proc/self/exe", error).string();
    if (error || path.empty()) {
        return argv0 != nullptr ? argv0 : "";
    }
    // A running executable that was replaced on disk still has its old name.
    constexpr std::string_view kDeleted = " (deleted)";
    if (path.ends_with(kDeleted)) {
        path.resize(path.size() - kDeleted.size());
    }
    return path;
}

void ReplaceArgument(std::string& line, std::string_view marker, std::string_view value) {
    if (const auto at = line.find(marker); at != std::string::npos) {
        line.replace(at, marker.size(), value);
    }
}

// One line for stderr: the string, the program's name for %1 and the
// toolkit's own word (a plugin or display name) for %2.
std::string Line(unsigned id, std::string_view detail = {}) {
    std::string line = FindString(id);
    ReplaceArgument(line, "%1", ApplicationNameFromPath(g_executablePath));
    ReplaceArgument(line, "%2", detail);
    line += '\n';
    return line;
}

// While the toolkit starts, standard error is a memory file and the real one
// waits here: libraries under Qt (libwayland, for one) write to the
// descriptor themselves, past any message handler.
int g_realStderr = -1;

void StopHoldingStderr() {
    if (g_realStderr >= 0) {
        std::fflush(stderr);
        dup2(g_realStderr, STDERR_FILENO);
        close(g_realStderr);
        g_realStderr = -1;
    }
}

[[noreturn]] void ExitWithLine(const std::string& line) {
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

[[noreturn]] void ExitForNoDisplay() {
    ExitWithLine(Line(IDP_NO_DISPLAY));
}

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// The compositor's socket as libwayland looks for it.
std::string WaylandDisplayName() {
    return Set("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "wayland-0";
}

// The name Qt quotes after a phrase, as in: Could not find the Qt platform
// plugin "wayland" in "".
std::optional<std::string> QuotedAfter(const QString& text, QLatin1StringView phrase) {
    const qsizetype at = text.indexOf(phrase);
    if (at < 0) {
        return std::nullopt;
    }
    const qsizetype open = text.indexOf(u'"', at + phrase.size());
    const qsizetype close = open < 0 ? -1 : text.indexOf(u'"', open + 1);
    if (close < 0) {
        return std::string();
    }
    return text.mid(open + 1, close - open - 1).toStdString();
}

// What the toolkit said while it failed to start decides what the user reads:
// a display it could not reach, a platform plugin that is not installed, or
// one that is there and did not start. With a list of platforms the display
// that could not be reached is the likelier story, so it comes first.
std::string StartUpFailureLine() {
    std::optional<std::string> missing;
    std::optional<std::string> failed;
    bool noWayland = false;
    for (const HeldMessage& message : g_heldMessages) {
        const QString& text = message.text;
        if (text.contains(QLatin1StringView("could not connect to display"))) {
            return Line(IDP_NO_DISPLAY);
        }
        if (text.contains(QLatin1StringView("Failed to create wl_display"))) {
            noWayland = true;
        }
        if (!missing) {
            missing = QuotedAfter(text, QLatin1StringView("Could not find the Qt platform plugin"));
        }
        if (!failed) {
            failed = QuotedAfter(text, QLatin1StringView("Could not load the Qt platform plugin"));
        }
    }
    if (noWayland) {
        return Line(IDP_NO_WAYLAND_DISPLAY, WaylandDisplayName());
    }
    if (missing) {
        return Line(IDP_NO_PLATFORM_PLUGIN, *missing);
    }
    if (failed) {
        return Line(IDP_PLATFORM_FAILED, *failed);
    }
    // A plugin that gave up in its own words: name the platform the user chose.
    if (Set("QT_QPA_PLATFORM")) {
        return Line(IDP_PLATFORM_FAILED, std::getenv("QT_QPA_PLATFORM"));
    }
    return Line(IDP_NO_DISPLAY);
}

// While the toolkit starts, its messages are held back: if it cannot open the
// display it ends with a fatal message (and would abort), and the user should
// see one clear line instead of the toolkit's diagnostics.
void HoldStartUpMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    g_heldMessages.push_back({type, text});
    if (type == QtFatalMsg) {
        ExitWithLine(StartUpFailureLine());
    }
}

void NoAnswerFromDisplay(int) {
    // Only async-signal-safe calls here: the alarm may strike inside malloc.
    const char* text = g_noAnswerLine.data();
    std::size_t left = g_noAnswerLine.size();
    while (left > 0) {
        const ssize_t written = write(g_realStderr >= 0 ? g_realStderr : STDERR_FILENO, text, left);
        if (written <= 0) {
            break;
        }
        text += written;
        left -= static_cast<std::size_t>(written);
    }
    _exit(1);
}

bool IsLostConnection(const QString& text) {
    // xcb: "The X11 connection broke (error 1). Did the X11 server die?";
    // Wayland: "The Wayland connection broke. Did the Wayland compositor
    // die?" or "The Wayland connection experienced a fatal error: ...".
    // Either plugin ends the process right after it has said so.
    return text.startsWith(QLatin1StringView("The X11 connection broke")) ||
           text.startsWith(QLatin1StringView("The Wayland connection broke")) ||
           text.startsWith(QLatin1StringView("The Wayland connection experienced a fatal error"));
}

[[noreturn]] void ExitForLostDisplay() {
    ExitWithLine(Line(IDP_DISPLAY_LOST));
}

// For the whole run: when the display goes away the toolkit says so and calls
// exit() from inside the modal loop, and exit's destructors would pull the
// application object out from under the running dialog.
void WatchRunMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (IsLostConnection(text)) {
        ExitForLostDisplay();
    }
    if (g_runHandlerPrevious != nullptr) {
        g_runHandlerPrevious(type, context, text);
    }
}

// Whoever calls exit() while the dialogs are up, the toolkit is the only
// one that does; end before the static objects are destroyed under it.
void EndBeforeStaticDestructors() {
    if (g_applicationRunning) {
        ExitForLostDisplay();
    }
}

// On a Wayland desktop the native plugin, and X (through Xwayland) only
// when that fails. The user's own choice of platform always stands.
// Returns whether the choice was ours.
bool PreferWaylandOnAWaylandDesktop() {
    if (Set("QT_QPA_PLATFORM") || !Set("WAYLAND_DISPLAY")) {
        return false;
    }
    setenv("QT_QPA_PLATFORM", "wayland;xcb", 1);
    return true;
}

// Where the libraries' own start-up output goes until the toolkit is up;
// -1 when it cannot be held back.
int HoldStderr() {
    const int held = memfd_create("quorlin-start-up", MFD_CLOEXEC);
    if (held < 0) {
        return -1;
    }
    std::fflush(stderr);
    g_realStderr = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (g_realStderr < 0 || dup2(held, STDERR_FILENO) < 0) {
        if (g_realStderr >= 0) {
            close(g_realStderr);
            g_realStderr = -1;
        }
        close(held);
        return -1;
    }
    return held;
}

// The toolkit started after all: what the libraries said reaches the user.
void ReleaseHeldStderr(int held, bool pass) {
    StopHoldingStderr();
    if (held < 0) {
        return;
    }
    if (!pass) {
        close(held);
        return;
    }
    std::array<char, 4096> chunk{};
    off_t offset = 0;
    for (;;) {
        const ssize_t got = pread(held, chunk.data(), chunk.size(), offset);
        if (got <= 0) {
            break;
        }
        offset += got;
        std::fwrite(chunk.data(), 1, static_cast<std::size_t>(got), stderr);
    }
    std::fflush(stderr);
    close(held);
}

void StartToolkit(bool waylandPreferred) {
    struct sigaction noAnswer {};
    noAnswer.sa_handler = NoAnswerFromDisplay;
    sigemptyset(&noAnswer.sa_mask);
    struct sigaction previousAlarm {};
    g_noAnswerLine = Line(IDP_NO_DISPLAY);
    // The first platform on the list is the one the toolkit waits for.
    if (const char* platform = std::getenv("QT_QPA_PLATFORM");
        platform != nullptr && std::string_view(platform).starts_with("wayland")) {
        g_noAnswerLine = Line(IDP_NO_WAYLAND_DISPLAY, WaylandDisplayName());
    }
    sigaction(SIGALRM, &noAnswer, &previousAlarm);
    const unsigned previousSeconds = alarm(kConnectSeconds);

    const int heldStderr = HoldStderr();
    const QtMessageHandler previous = qInstallMessageHandler(HoldStartUpMessage);
    g_toolkit->application =
        std::make_unique<QApplication>(g_toolkit->argc, g_toolkit->argv.data());
    // Some plugins (linuxfb without its device) start without a screen and
    // would abort at the first window.
    if (QGuiApplication::primaryScreen() == nullptr) {
        ExitWithLine(Line(IDP_PLATFORM_FAILED, QGuiApplication::platformName().toStdString()));
    }
    // Falling back from our own preference to X is no news: the wayland
    // plugin's complaints about the missing compositor are dropped.
    const bool fellBack =
        waylandPreferred && QGuiApplication::platformName() != QLatin1StringView("wayland");
    if (fellBack) {
        g_heldMessages.clear();
    }
    ReleaseHeldStderr(heldStderr, !fellBack);

    alarm(0);
    sigaction(SIGALRM, &previousAlarm, nullptr);
    if (previousSeconds != 0) {
        alarm(previousSeconds);
    }
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : g_heldMessages) {
        if (previous != nullptr) {
            previous(message.type, QMessageLogContext(), message.text);
        }
    }
    g_heldMessages.clear();
    g_runHandlerPrevious = qInstallMessageHandler(WatchRunMessage);
}

}  // namespace

const std::string& CurrentExecutablePath() {
    return g_executablePath;
}

void SetCurrentExecutablePath(std::string path) {
    g_executablePath = std::move(path);
}

bool AfxWinInit(int& argc, char** argv) {
    SetCurrentExecutablePath(ReadExecutablePath(argc > 0 ? argv[0] : nullptr));
    if (!Set("QT_QPA_PLATFORM") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
        ExitForNoDisplay();
    }
    if (g_toolkit) {
        return true;
    }
    g_toolkit = std::make_unique<Toolkit>();
    g_toolkit->name = argc > 0 && argv[0] != nullptr ? argv[0] : g_executablePath;
    g_toolkit->argv = {g_toolkit->name.data(), nullptr};
    StartToolkit(PreferWaylandOnAWaylandDesktop());

    // The program lives exactly as long as its main dialog, not its last window.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(ProgramFont());  // message boxes and menus in the dialogs' face
    // The toolkit's own texts (edit menus, standard buttons) in Simplified Chinese.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    if (g_toolkit->translator.load(QStringLiteral("qtbase_zh_CN"),
                                   QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QApplication::installTranslator(&g_toolkit->translator);
    }
    if (CWinApp* app = AfxGetApp()) {
        app->SetModuleNames(g_executablePath);
    }
    return true;
}

void AfxWinTerm() {
    if (g_toolkit) {
        qInstallMessageHandler(g_runHandlerPrevious);
    }
    g_toolkit.reset();
}

int AfxWinMain(int argc, char** argv) {
    if (!AfxWinInit(argc, argv)) {
        return 1;
    }
    int status = 0;
    if (CWinApp* app = AfxGetApp()) {
        // Registered last, so it runs first when exit() is called.
        std::atexit(EndBeforeStaticDestructors);
        g_applicationRunning = true;
        // InitInstance returning FALSE means there is no message loop to run.
        status = app->InitInstance() ? app->Run() : app->ExitInstance();
        g_applicationRunning = false;
    }
    AfxWinTerm();
    return status;
}
