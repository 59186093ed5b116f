// The controls a template holds, each a real HTML control in its dialog's client
// area: push buttons, check boxes, edit fields (byte_limit_edit.h) and static
// texts or icons. A click arrives at the dialog as WM_COMMAND with BN_CLICKED and
// the control's id.
#pragma once

#include "platform/web/window_record.h"

class Control : public ws::Window {
  public:
    Control(int element, int id, ws::Window& dialog) : ws::Window(element, id), m_dialog(dialog) {}
    ws::Window& Dialog() const { return m_dialog; }
    // Tells the dialog the control was clicked.
    void ReportClick();

  private:
    ws::Window& m_dialog;
};

class PushButton final : public Control {
  public:
    using Control::Control;
};

class CheckBox final : public Control {
  public:
    using Control::Control;
    // A key's click: the box flips, then tells the dialog.
    void Toggle();
    LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class StaticText final : public Control {
  public:
    using Control::Control;
};
