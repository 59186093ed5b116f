// The main dialog (template 102): the form of the conversion commands.
#pragma once

#include "platform/framework/framework.h"

class CConverterDlg : public CDialog {
  public:
    explicit CConverterDlg(CWnd* pParent = nullptr);

    enum { IDD = IDD_CONVERTER_DIALOG };

    // The form, bound to the controls by DoDataExchange; in this order.
    CButton m_btnDirection;
    BOOL m_bPercentPrefix;
    CString m_strSource;
    CString m_strEncoded;
    BOOL m_bToEncoded;

  protected:
    HICON m_hIcon;

    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
    afx_msg void OnPaint();
    afx_msg HCURSOR OnQueryDragIcon();
    afx_msg void OnConvert();
    afx_msg void OnDirectionClicked();
    afx_msg void OnEntityConvert();

    DECLARE_MESSAGE_MAP()
};
