// CDialog: a modal dialog built from a template in res/.
#pragma once

#include "platform/framework/window.h"

class CDialog : public CWnd {
  public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Builds the window, runs it until EndDialog and returns EndDialog's
    // result; -1 when there is no such template.
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    // Writes the members into the controls; TRUE asks the platform to give the
    // focus to the first control with WS_TABSTOP.
    virtual BOOL OnInitDialog();

    // A command no table of the dialog handles goes on to the application.
    BOOL OnCmdMsg(UINT nID, int nCode) override;

  protected:
    // Reads the form and ends the dialog with IDOK, unless validation fails.
    virtual void OnOK();
    // Ends the dialog with IDCANCEL without reading the form.
    virtual void OnCancel();

    UINT m_nIDHelp;  // the template id, also the dialog's help id
    CWnd* m_pParentWnd;

    DECLARE_MESSAGE_MAP()

  private:
    // Help asks the focused dialog for its help id.
    friend class CWinApp;
};
