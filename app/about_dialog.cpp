#include "app/about_dialog.h"

CAboutDlg::CAboutDlg() : CDialog(CAboutDlg::IDD) {}

// Nothing to exchange: the box only shows its template.
void CAboutDlg::DoDataExchange(CDataExchange*) {}

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
END_MESSAGE_MAP()
