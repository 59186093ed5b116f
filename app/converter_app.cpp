#include "app/converter_app.h"

#include "app/converter_dialog.h"

BEGIN_MESSAGE_MAP(CConverterApp, CWinApp)
ON_COMMAND(ID_HELP, CWinApp::OnHelp)
END_MESSAGE_MAP()

// The one application object.
CConverterApp theApp;

BOOL CConverterApp::InitInstance() {
    AfxEnableControlContainer();
    Enable3dControlsStatic();

    CConverterDlg dlg;
    m_pMainWnd = &dlg;
    dlg.DoModal();

    // The dialog has closed: there is no message loop to run, the process ends.
    return FALSE;
}
