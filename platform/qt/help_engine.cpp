// The stand-in for the system help engine. There is no WinHelp on this
// system and the program brings no help file, so every request ends in a
// message that says why no help appears.
#include <QFile>

#include "platform/dialog_window.h"
#include "platform/message_box.h"
#include "platform/win_app.h"
#include "res/resource_ids.h"
#include "res/string_table.h"

namespace {

HelpRequestObserver g_observer = nullptr;

}  // namespace

void SetHelpRequestObserver(HelpRequestObserver observer) {
    g_observer = observer;
}

BOOL WinHelp(HWND hWndMain, LPCTSTR lpszHelp, UINT uCommand, DWORD_PTR dwData) {
    const char* file = lpszHelp != nullptr ? lpszHelp : "";
    if (g_observer != nullptr) {
        g_observer(file, uCommand, dwData);
    }
    const QString path = QString::fromLocal8Bit(file);
    const unsigned message = QFile::exists(path) ? IDP_HELP_ENGINE_MISSING : IDP_HELP_FILE_MISSING;
    // Answer above whichever dialog asked, so the answer is not hidden behind it.
    QWidget* owner = DialogWindow::Focused();
    if (owner == nullptr && hWndMain != nullptr) {
        owner = &hWndMain->Widget();
    }
    ShowMessageBox(owner, FromResource(FindString(message)).arg(path), ApplicationCaption(),
                   MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
}
