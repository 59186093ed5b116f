// A message box, as the window system's dialog manager makes one: a dialog with the
// icon the MB_ flags ask for, the text, and its buttons, centred over its owner by
// the framework's rule. It takes the dialog manager's keys as any dialog does: Enter
// presses the focused button or the default one, Escape and the close button the one
// that cancels, F1 is the help of the dialog it is over. The toolkit's copy command
// copies its text.
#pragma once

#include <string>
#include <vector>

#include "platform/generic/dialog_window.h"

class MessageBoxWindow final : public DialogWindow {
  public:
    MessageBoxWindow(DialogWindow* owner, std::u16string_view text, std::u16string_view caption,
                     unsigned type);

    bool IsMessageBox() const override { return true; }

    LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) override;

  protected:
    DialogWindow& HelpTarget() override;

  private:
    int m_cancelCommand;  // what Escape and the close button answer
};

// Runs a box modally; answers the command of the button that closed it.
int RunMessageBox(DialogWindow* owner, std::u16string_view text, std::u16string_view caption,
                  unsigned type);
