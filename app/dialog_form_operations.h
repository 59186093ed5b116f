// The form of the conversion commands and its four operations, over the main
// dialog: the commands see a ConversionForm, the dialog keeps its own members.
#pragma once

#include "core/form_operations.h"

class CConverterDlg;

class DialogFormOperations final : public FormOperations {
  public:
    explicit DialogFormOperations(CConverterDlg& dialog);

    ConversionForm& Form() override { return m_form; }
    bool ReadForm() override;
    void WriteForm() override;
    void ShowMessage(const char* text) override;
    void SetDirectionCaption(const char* caption) override;

  private:
    void TakeMembers();

    CConverterDlg& m_dialog;
    ConversionForm m_form;
};
