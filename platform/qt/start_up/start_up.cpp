// The start-up and end of the Qt backend for this process.
#include <QApplication>
#include <QScreen>
#include <QTranslator>

#include <array>
#include <memory>
#include <string>

#include "platform/backend_interface/window_system.h"
#include "platform/qt/dialog_face.h"
#include "platform/qt/process.h"
#include "platform/qt/qt_strings.h"
#include "platform/qt/start_up/chinese_texts.h"
#include "platform/qt/start_up/connect_alarm.h"
#include "platform/qt/start_up/environment.h"
#include "platform/qt/start_up/exit_line.h"
#include "platform/qt/start_up/held_messages.h"
#include "platform/qt/start_up/held_stderr.h"
#include "platform/qt/start_up/lost_display.h"
#include "platform/qt/start_up/runtime_folder.h"
#include "platform/qt/start_up/wayland_preference.h"

namespace {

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

void StartToolkit(bool waylandPreferred) {
    ArmConnectAlarm(ReadDisplayFacts());
    const int heldStderr = HoldStderr();
    HoldToolkitMessages();
    g_toolkit->application =
        std::make_unique<QApplication>(g_toolkit->argc, g_toolkit->argv.data());
    // Some plugins (linuxfb without its device) start without a screen and
    // would abort at the first window.
    if (QGuiApplication::primaryScreen() == nullptr) {
        ExitWithLine(
            FailureLine({IDP_PLATFORM_FAILED, QGuiApplication::platformName().toStdString(), {}}));
    }
    // Falling back from our own preference to X is no news: the wayland
    // plugin's complaints about the missing compositor are dropped.
    const bool fellBack =
        waylandPreferred && QGuiApplication::platformName() != QLatin1StringView("wayland");
    ReleaseHeldStderr(heldStderr, !fellBack);
    DisarmConnectAlarm();
    ReleaseToolkitMessages(fellBack);
    WatchForLostDisplay();
}

}  // namespace

void ws::StartPlatform(int& argc, char** argv) {
    SetCurrentExecutablePath(ReadExecutablePath(argc > 0 ? argv[0] : nullptr));
    if (!IsEnvironmentSet("QT_QPA_PLATFORM") && !IsEnvironmentSet("DISPLAY") &&
        !IsEnvironmentSet("WAYLAND_DISPLAY")) {
        ExitWithLine(FailureLine({IDP_NO_DISPLAY, {}, {}}));
    }
    if (g_toolkit) {
        return;
    }
    g_toolkit = std::make_unique<Toolkit>();
    g_toolkit->name = argc > 0 && argv[0] != nullptr ? argv[0] : CurrentExecutablePath();
    g_toolkit->argv = {g_toolkit->name.data(), nullptr};
    NoteWhetherThereIsARuntimeFolder();
    StartToolkit(PreferWaylandOnAWaylandDesktop());

    // The program lives exactly as long as its main dialog, not its last window.
    QApplication::setQuitOnLastWindowClosed(false);
    QApplication::setFont(ProgramFont());  // message boxes and menus in the dialogs' face
    UseChineseTexts(g_toolkit->translator);
}

void ws::StopPlatform() {
    StopWatchingForLostDisplay();
    g_toolkit.reset();
}

void ws::BeginApplicationRun() {
    GuardDialogsFromExit();
}

void ws::EndApplicationRun() {
    EndDialogsGuard();
}
