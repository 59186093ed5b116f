// A message box drawn in the page: its caption, an icon by its MB_ flags, the
// text, and a "确定" button, centred over its owner by the framework's rule.
#pragma once

#include <string>
#include <vector>

#include "platform/web/top_window.h"

class MessageBoxWindow final : public TopWindow {
  public:
    MessageBoxWindow(TopWindow* owner, std::u16string_view text, std::u16string_view caption,
                     unsigned type);
    ~MessageBoxWindow() override;
    MessageBoxWindow(const MessageBoxWindow&) = delete;
    MessageBoxWindow& operator=(const MessageBoxWindow&) = delete;

    // The innermost dialog under the box, which F1 in the box is pressed in.
    TopWindow* Dialog() const;

    const std::u16string& Message() const { return m_message; }
    unsigned Type() const { return m_type; }
    // The buttons' commands, in their order.
    std::vector<int> Commands() const;

    void HandleEvent(const dom::Event& event) override;
    void Place() override;
    void Opened() override;

  private:
    struct Button {
        int element;
        int command;
    };
    std::u16string m_message;
    unsigned m_type;
    std::vector<Button> m_buttons;
    int m_defaultCommand;
    int m_cancelCommand;
};

int ShowMessageBox(TopWindow* owner, std::u16string_view text, std::u16string_view caption,
                   unsigned type);
