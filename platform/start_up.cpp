#include "platform/start_up.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/dialog_units.h"
#include "platform/module_names.h"
#include "platform/process.h"
#include "platform/win_app.h"
#include "res/resource_ids.h"
#include "res/string_table.h"

namespace {

std::string g_executablePath;

struct Toolkit {
    int argc;
    std::unique_ptr<QApplication> application;
    QTranslator translator;
};
std::unique_ptr<Toolkit> g_toolkit;

struct HeldMessage {
    QtMsgType type;
    QString text;
};
std::vector<HeldMessage> g_heldMessages;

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

[[noreturn]] void ExitForNoDisplay() {
    std::string line = FindString(IDP_NO_DISPLAY);
    const std::string name = ApplicationNameFromPath(g_executablePath);
    if (const auto at = line.find("%1"); at != std::string::npos) {
        line.replace(at, 2, name);
    }
    line += '\n';
    std::fputs(line.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// While the toolkit starts, its messages are held back: if it cannot open the
// display it ends with a fatal message (and would abort), and the user should
// see one clear line instead of the toolkit's diagnostics.
void HoldStartUpMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtFatalMsg) {
        ExitForNoDisplay();
    }
    g_heldMessages.push_back({type, text});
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
    g_toolkit->argc = argc;
    const QtMessageHandler previous = qInstallMessageHandler(HoldStartUpMessage);
    g_toolkit->application = std::make_unique<QApplication>(g_toolkit->argc, argv);
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : g_heldMessages) {
        if (previous != nullptr) {
            previous(message.type, QMessageLogContext(), message.text);
        }
    }
    g_heldMessages.clear();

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
    g_toolkit.reset();
}

int AfxWinMain(int argc, char** argv) {
    if (!AfxWinInit(argc, argv)) {
        return 1;
    }
    int status = 0;
    if (CWinApp* app = AfxGetApp()) {
        // InitInstance returning FALSE means there is no message loop to run.
        status = app->InitInstance() ? app->Run() : app->ExitInstance();
    }
    AfxWinTerm();
    return status;
}
