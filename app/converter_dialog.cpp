/*
 * Runs the main dialog: it exchanges field contents with the controls, offers the About box in the
 * system menu, draws the icon while minimised and hands the three button clicks to the conversion
 * commands. A click arrives through the message map, and its handler builds a short-lived form
 * over the dialog's public members for the global command of the same name. The form refers to
 * those members, so what a command writes back lands in the dialog itself.
 */
#include "app/converter_dialog.h"

#include "app/about_dialog.h"
#include "app/dialog_form_operations.h"
#include "core/commands.h"

namespace {

// The commands' form over the dialog's members.
DialogFormOperations FormOf(CConverterDlg& dialog) {
    // The list must follow the field order of Members: swapping the two strings or the two flags
    // would still compile.
    return DialogFormOperations(dialog,
                                {dialog.m_strSource, dialog.m_strEncoded, dialog.m_bPercentPrefix,
                                 dialog.m_bToEncoded, dialog.m_btnDirection});
}

}  // namespace

CConverterDlg::CConverterDlg(CWnd* pParent)
    : CDialog(CConverterDlg::IDD, pParent),
      m_bPercentPrefix(FALSE),
      m_strSource(""),
      m_strEncoded(""),
      m_bToEncoded(TRUE),
      m_hIcon(AfxGetApp()->LoadIcon(IDR_MAINFRAME)) {}

// The order decides which members a failed validation leaves unread.
void CConverterDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_DIRECTION, m_btnDirection);
    DDX_Check(pDX, IDC_PERCENT_PREFIX, m_bPercentPrefix);
    DDX_Text(pDX, IDC_SOURCE, m_strSource);
    // With 31 characters the exchange stops here: m_strSource already holds the long text, while
    // m_strEncoded and m_bToEncoded keep their earlier values.
    DDV_MaxChars(pDX, m_strSource, 30);
    DDX_Text(pDX, IDC_ENCODED, m_strEncoded);
    DDV_MaxChars(pDX, m_strEncoded, 254);
    // The same check box as m_btnDirection above: that binding serves its caption, this one its
    // state.
    DDX_Check(pDX, IDC_DIRECTION, m_bToEncoded);
}

BEGIN_MESSAGE_MAP(CConverterDlg, CDialog)
ON_WM_SYSCOMMAND()
ON_WM_PAINT()
ON_WM_QUERYDRAGICON()
ON_BN_CLICKED(IDC_CONVERT, OnConvert)
ON_BN_CLICKED(IDC_DIRECTION, OnDirectionClicked)
ON_BN_CLICKED(IDC_ENTITY_CONVERT, OnEntityConvert)
END_MESSAGE_MAP()

BOOL CConverterDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    // -1: no push button has this id, so the dialog has no default button and
    // Enter in a field does nothing.
    SendMessage(DM_SETDEFID, 0xFFFFFFFF, 0);

    CMenu* pSysMenu = GetSystemMenu(FALSE);
    if (pSysMenu != nullptr) {
        CString strAboutMenu;
        strAboutMenu.LoadString(IDS_ABOUTBOX);
        if (!strAboutMenu.IsEmpty()) {
            pSysMenu->AppendMenu(MF_SEPARATOR);
            pSysMenu->AppendMenu(MF_STRING, IDM_ABOUTBOX, strAboutMenu);
        }
    }

    SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));

    return TRUE;
}

// IDM_ABOUTBOX must have its low four bits clear, or the masked id could not equal it. Other
// commands have to reach the base class, which carries out moving, sizing and closing.
void CConverterDlg::OnSysCommand(UINT nID, LPARAM lParam) {
    // The window system keeps the low four bits of a system command for itself.
    if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
        CAboutDlg dlgAbout;
        dlgAbout.DoModal();
    } else {
        CDialog::OnSysCommand(nID, lParam);
    }
}

void CConverterDlg::OnPaint() {
    if (IsIconic()) {
        CPaintDC dc(this);
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);

        int cxIcon = GetSystemMetrics(SM_CXICON);
        int cyIcon = GetSystemMetrics(SM_CYICON);
        CRect rect;
        GetClientRect(&rect);
        // The + 1 rounds an odd gap up: a width of 37 and an icon of 32 give (37 - 32 + 1) / 2 =
        // 3.
        int x = (rect.Width() - cxIcon + 1) / 2;
        int y = (rect.Height() - cyIcon + 1) / 2;

        dc.DrawIcon(x, y, m_hIcon);
    } else {
        CDialog::OnPaint();
    }
}

HCURSOR CConverterDlg::OnQueryDragIcon() {
    return static_cast<HCURSOR>(m_hIcon);
}

// The leading :: below matters in all three handlers: the bare name would find the member
// function, which takes no form.
void CConverterDlg::OnConvert() {
    DialogFormOperations form = FormOf(*this);
    ::OnConvert(form);
}

void CConverterDlg::OnDirectionClicked() {
    DialogFormOperations form = FormOf(*this);
    ::OnDirectionClicked(form);
}

void CConverterDlg::OnEntityConvert() {
    DialogFormOperations form = FormOf(*this);
    ::OnEntityConvert(form);
}
