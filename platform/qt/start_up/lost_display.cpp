#include "platform/qt/start_up/lost_display.h"

#include <QString>
#include <QtGlobal>

#include <cstdlib>

#include "platform/qt/qt_strings.h"
#include "platform/qt/start_up/exit_line.h"
#include "platform/qt/start_up/toolkit_messages.h"

namespace {

QtMessageHandler g_previous = nullptr;
bool g_watching = false;
bool g_dialogsMayBeUp = false;

[[noreturn]] void ExitForLostDisplay() {
    ExitWithLine(FailureLine({IDP_DISPLAY_LOST, {}, {}}));
}

void WatchMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (SaysDisplayLost(text.toStdString())) {
        ExitForLostDisplay();
    }
    if (g_previous != nullptr) {
        g_previous(type, context, text);
    }
}

void EndBeforeStaticDestructors() {
    if (g_dialogsMayBeUp) {
        ExitForLostDisplay();
    }
}

}  // namespace

void WatchForLostDisplay() {
    g_previous = qInstallMessageHandler(WatchMessage);
    g_watching = true;
}

void StopWatchingForLostDisplay() {
    if (g_watching) {
        qInstallMessageHandler(g_previous);
        g_watching = false;
    }
}

void GuardDialogsFromExit() {
    // Registered last, so it runs first when exit() is called.
    static const bool registered = std::atexit(EndBeforeStaticDestructors) == 0;
    static_cast<void>(registered);
    g_dialogsMayBeUp = true;
}

void EndDialogsGuard() {
    g_dialogsMayBeUp = false;
}
