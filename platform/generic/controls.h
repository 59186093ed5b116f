// The controls a dialog holds: push buttons, check boxes and static texts or icons
// (edit fields are edit_field.h), each the record of a toolkit's control in its
// dialog's client area. A click arrives at the dialog as WM_COMMAND with BN_CLICKED
// and the control's id.
#pragma once

#include "platform/generic/window_record.h"

class Control : public ws::Window {
  public:
    // dialog: the window the control sits in (DialogOf in dialog_window.h).
    Control(toolkit::Peer* peer, int id, ws::Window& dialog, bool tabStop);
    bool IsTabStop() const { return m_tabStop; }
    // Enabled and shown: the focus can go to it.
    bool TakesFocus() const;
    // Tells the dialog the control was clicked.
    void ReportClick();

  private:
    bool m_tabStop;
};

class PushButton final : public Control {
  public:
    using Control::Control;
};

class CheckBox final : public Control {
  public:
    using Control::Control;
    LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class StaticText final : public Control {
  public:
    // prefix: "&" marks a mnemonic in the caption, as SS_NOPREFIX's absence says.
    StaticText(toolkit::Peer* peer, int id, ws::Window& dialog, bool prefix);

  protected:
    void ShowCaption(std::u16string_view caption) override;

  private:
    bool m_prefix;
};
