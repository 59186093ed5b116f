// The form of the conversion commands and its four operations, over the main
// dialog: the commands see a ConversionForm, the dialog keeps its own members, which
// it lends here with the window they are exchanged with.
#pragma once

#include "core/form_operations.h"
#include "platform/framework/framework.h"

class DialogFormOperations final : public FormOperations {
  public:
    // The dialog's members, as its data exchange has them.
    struct Members {
        CString& source;
        CString& encoded;
        BOOL& percentPrefix;
        BOOL& toEncoded;
        CButton& direction;
    };
    DialogFormOperations(CWnd& dialog, const Members& members);

    ConversionForm& Form() override { return m_form; }
    bool ReadForm() override;
    void WriteForm() override;
    void ShowMessage(const char* text) override;
    void SetDirectionCaption(const char* caption) override;

  private:
    void TakeMembers();

    CWnd& m_dialog;
    Members m_members;
    ConversionForm m_form;
};
