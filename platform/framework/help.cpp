// F1 and the answer to it: the help command asks the help engine for the focused
// dialog's context of the application's help file, and says why when nothing shows.
#include <string>

#include "platform/backend_interface/window_system.h"
#include "platform/framework/dialog.h"
#include "platform/framework/message_boxes.h"
#include "platform/framework/win_app.h"
#include "platform/rules/format_string.h"
#include "res/resource_ids.h"

namespace {

HelpRequestObserver g_helpObserver = nullptr;

}  // namespace

void CWinApp::OnHelp() {
    if (AfxIsMessageBoxOpen()) {
        return;
    }
    // The context is the help id (the template id) of the dialog that holds the focus.
    auto* dialog = dynamic_cast<CDialog*>(ws::AttachedObject(ws::FocusedDialog()));
    if (dialog == nullptr) {
        dialog = dynamic_cast<CDialog*>(m_pMainWnd);
    }
    const DWORD helpId = dialog != nullptr ? static_cast<DWORD>(dialog->m_nIDHelp) : 0;
    WinHelp(HID_BASE_RESOURCE + helpId, HELP_CONTEXT);
}

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    const char* helpFile = m_pszHelpFilePath != nullptr ? m_pszHelpFilePath : "";
    if (g_helpObserver != nullptr) {
        g_helpObserver(helpFile, nCmd, dwData);
    }
    HWND main = m_pMainWnd != nullptr ? m_pMainWnd->m_hWnd : nullptr;
    // A missing file is answered here: the engine would only start to say so, in a
    // window of its own.
    const bool fileMissing = !ws::FileExists(helpFile);
    if (!fileMissing && ws::AskHelpEngine(main, helpFile, nCmd, dwData)) {
        return;
    }
    // The program brings no help file, and today's systems no help engine
    // for one: say which, rather than leave F1 without an answer.
    const UINT problem = fileMissing ? IDP_HELP_FILE_MISSING : IDP_HELP_ENGINE_MISSING;
    AfxShowMessageBox(main,
                      FormatString(ws::LoadStringResource(problem), {ws::FileNameToText(helpFile)}),
                      MB_OK | MB_ICONEXCLAMATION);
}

void SetHelpRequestObserver(HelpRequestObserver observer) {
    g_helpObserver = observer;
}
