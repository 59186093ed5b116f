#include "platform/qt/start_up/held_messages.h"

#include <QString>
#include <QtGlobal>

#include <string>
#include <vector>

#include "platform/qt/start_up/connect_alarm.h"
#include "platform/qt/start_up/environment.h"
#include "platform/qt/start_up/exit_line.h"
#include "platform/qt/start_up/toolkit_messages.h"

namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
};
std::vector<HeldMessage> g_held;
// Everything held, one message a line as Qt's own handler prints it.
std::string g_printed;
QtMessageHandler g_previous = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    g_held.push_back({type, text});
    std::string line;
    if (context.category != nullptr && std::string_view(context.category) != "default") {
        line = std::string(context.category) + ": ";
    }
    line += text.toStdString();
    if (SaysWaylandGaveUp(line)) {
        NoteWaylandGaveUp();
    }
    g_printed += line;
    g_printed += '\n';
    if (type == QtFatalMsg) {
        ExitWithLine(FailureLine(ReadStartUpFailure(g_printed, ReadDisplayFacts())));
    }
}

}  // namespace

void HoldToolkitMessages() {
    g_previous = qInstallMessageHandler(HoldMessage);
}

void ReleaseToolkitMessages(bool forget) {
    qInstallMessageHandler(g_previous);
    if (!forget && g_previous != nullptr) {
        for (const HeldMessage& message : g_held) {
            g_previous(message.type, QMessageLogContext(), message.text);
        }
    }
    g_held.clear();
    g_printed.clear();
}
