#include "platform/framework/win_app.h"

#include "platform/backend_interface/window_system.h"
#include "platform/framework/window.h"
#include "platform/rules/module_names.h"

namespace {

CWinApp* g_application = nullptr;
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
