#include "platform/win_app.h"

#include <QApplication>

#include "platform/dialog_window.h"
#include "platform/icon_resource.h"
#include "platform/message_box.h"
#include "platform/module_names.h"
#include "platform/window.h"

namespace {

CWinApp* g_application = nullptr;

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
        m_appName = ToAnsi(QString::fromLocal8Bit(ApplicationNameFromPath(executablePath)));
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
        QApplication::exec();
    }
    return ExitInstance();
}

int CWinApp::ExitInstance() {
    return 0;
}

HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return LoadIconResource(static_cast<int>(nIDResource));
}

void CWinApp::OnHelp() {
    // The context is the help id (the template id) of the dialog that holds the focus.
    DWORD helpId = 0;
    if (DialogWindow* dialog = DialogWindow::Focused()) {
        helpId = static_cast<DWORD>(dialog->Template().id);
    } else if (m_pMainWnd != nullptr) {
        if (auto* main = dynamic_cast<DialogWindow*>(m_pMainWnd->m_hWnd)) {
            helpId = static_cast<DWORD>(main->Template().id);
        }
    }
    WinHelp(HID_BASE_RESOURCE + helpId, HELP_CONTEXT);
}

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd) {
    ::WinHelp(m_pMainWnd != nullptr ? m_pMainWnd->m_hWnd : nullptr,
              m_pszHelpFilePath != nullptr ? m_pszHelpFilePath : "", nCmd, dwData);
}

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
END_MESSAGE_MAP()

CWinApp* AfxGetApp() {
    return g_application;
}

CWnd* AfxGetMainWnd() {
    return g_application != nullptr ? g_application->m_pMainWnd : nullptr;
}

void AfxEnableControlContainer() {}

int AfxMessageBox(LPCTSTR lpszText, UINT nType) {
    DialogWindow* owner = DialogWindow::Focused();
    return ShowMessageBox(owner, FromAnsi(lpszText != nullptr ? lpszText : ""),
                          ApplicationCaption(), nType);
}
