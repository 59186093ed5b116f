// The stand-in for the system help engine. There is no WinHelp on this
// system and the program brings no help file, so every request ends in a
// message that says why no help appears.
#include <QFile>

#include "platform/qt/dialog_window.h"
#include "platform/qt/message_box.h"
#include "platform/win_app.h"
#include "platform/window_system.h"
#include "res/resource_ids.h"
#include "res/string_table.h"

bool ws::AskHelpEngine(HWND mainWindow, const std::string& helpFile, UINT, DWORD_PTR) {
    const QString path = QString::fromLocal8Bit(helpFile);
    const unsigned message = QFile::exists(path) ? IDP_HELP_ENGINE_MISSING : IDP_HELP_FILE_MISSING;
    // Answer above whichever dialog asked, so the answer is not hidden behind it.
    QWidget* owner = DialogWindow::Focused();
    if (owner == nullptr && mainWindow != nullptr) {
        owner = &mainWindow->Widget();
    }
    ShowMessageBox(owner, FromResource(FindString(message)).arg(path), FromAnsi(AfxGetAppName()),
                   MB_OK | MB_ICONEXCLAMATION);
    return false;
}
