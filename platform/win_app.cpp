#include "platform/win_app.h"

#include "platform/dialog.h"
#include "platform/format_string.h"
#include "platform/message_boxes.h"
#include "platform/module_names.h"
#include "platform/window.h"
#include "platform/window_system.h"
#include "res/resource_ids.h"

namespace {

CWinApp* g_application = nullptr;
HelpRequestObserver g_helpObserver = nullptr;
// At namespace scope rather than in the function: the program has one thread, and a
// function's static would bring the runtime's thread-safe guard into the executable.
std::string g_nameBeforeStartUp;

}  // namespace

CWinApp::CWinApp(LPCTSTR lpszAppName) {
    if (lpszAppName != nullptr) {
        m_appName = lpszAppName;
        m_pszAppName = m_appName.c_str();
    }
    g_application = this;
}

CWinApp::~CWinApp() {
    if (g_application == this) {
        g_application = nullptr;
    }
}

void CWinApp::SetModuleNames(const std::string& executablePath) {
    // There is no application-title string among the resources, so the name
    // is the executable's, whatever it has been renamed to.
    if (m_pszAppName == nullptr) {
        m_appName = ws::FileNameToText(ApplicationNameFromPath(executablePath));
        m_pszAppName = m_appName.c_str();
    }
    m_helpFilePath = HelpFileFromPath(executablePath);
    m_pszHelpFilePath = m_helpFilePath.c_str();
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::Run() {
    if (m_pMainWnd != nullptr && m_pMainWnd->m_hWnd != nullptr) {
        ws::RunMessageLoop();
    }
    return ExitInstance();
}

int CWinApp::ExitInstance() {
    return 0;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return ws::LoadIconResource(static_cast<int>(nIDResource));
}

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
    const ws::HelpAnswer answer = ws::AskHelpEngine(main, helpFile, nCmd, dwData);
    if (answer == ws::HelpAnswer::Shown) {
        return;
    }
    // The program brings no help file, and today's systems no help engine
    // for one: say which, rather than leave F1 without an answer.
    const UINT problem =
        answer == ws::HelpAnswer::FileMissing ? IDP_HELP_FILE_MISSING : IDP_HELP_ENGINE_MISSING;
    AfxShowMessageBox(main,
                      FormatString(ws::LoadStringResource(problem), {ws::FileNameToText(helpFile)}),
                      MB_OK | MB_ICONEXCLAMATION);
}

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp* AfxGetApp() {
    return g_application;
}

CWnd* AfxGetMainWnd() {
    return g_application != nullptr ? g_application->m_pMainWnd : nullptr;
}

LPCTSTR AfxGetAppName() {
    if (g_application != nullptr && g_application->m_pszAppName != nullptr) {
        return g_application->m_pszAppName;
    }
    // Before the start-up code has named the application.
    g_nameBeforeStartUp = ws::FileNameToText(ApplicationNameFromPath(ws::ExecutablePath()));
    return g_nameBeforeStartUp.c_str();
}

void AfxEnableControlContainer() {}

void SetHelpRequestObserver(HelpRequestObserver observer) {
    g_helpObserver = observer;
}
