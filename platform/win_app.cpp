#include "platform/win_app.h"

#include "platform/dialog.h"
#include "platform/module_names.h"
#include "platform/window.h"
#include "platform/window_system.h"

namespace {

CWinApp* g_application = nullptr;
HelpRequestObserver g_helpObserver = nullptr;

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
    ws::AskHelpEngine(m_pMainWnd != nullptr ? m_pMainWnd->m_hWnd : nullptr, helpFile, nCmd, dwData);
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
    static std::string name;
    name = ws::FileNameToText(ApplicationNameFromPath(ws::ExecutablePath()));
    return name.c_str();
}

void AfxEnableControlContainer() {}

int AfxMessageBox(LPCTSTR lpszText, UINT nType) {
    return ws::ShowMessageBox(ws::FocusedDialog(), lpszText != nullptr ? lpszText : "",
                              AfxGetAppName(), nType);
}

void SetHelpRequestObserver(HelpRequestObserver observer) {
    g_helpObserver = observer;
}
