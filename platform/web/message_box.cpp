#include "platform/web/message_box.h"

#include "platform/backend_interface/window_events.h"
#include "platform/rules/system_texts.h"

namespace {

constexpr int kBoxPointSize = 9;

int CreateBox(std::u16string_view caption) {
    const std::u16string title(caption);
    return qd_create_window(title.c_str(), 1, 0, 0, 1);
}

// The page's names for the box's icons, as the MB_ICON flags choose them.
int IconOf(unsigned type) {
    switch (type & MB_ICONMASK) {
        case MB_ICONHAND:
            return 1;
        case MB_ICONQUESTION:
            return 2;
        case MB_ICONEXCLAMATION:
            return 3;
        case MB_ICONASTERISK:
            return 4;
        default:
            return 0;
    }
}

}  // namespace

MessageBoxWindow::MessageBoxWindow(TopWindow* owner, std::u16string_view text,
                                   std::u16string_view caption, unsigned type)
    : TopWindow(CreateBox(caption), 0, owner),
      m_message(text),
      m_type(type),
      m_defaultCommand(IDOK),
      m_cancelCommand(IDOK) {
    // A box has no template: it takes the face the program's own windows have.
    qd_set_font(Element(), u"宋体", kBoxPointSize);
    qd_fill_box(Element(), m_message.c_str(), IconOf(type));
    // MB_OK is the only kind the program asks for: one "确定" button, which Escape
    // presses too.
    const std::u16string ok = FromUtf8(FindSystemText(IDS_BUTTON_OK));
    m_buttons.push_back({qd_add_box_button(Element(), IDOK, ok.c_str()), IDOK});
    qd_set_default_button(m_buttons.front().element, 1);
}

MessageBoxWindow::~MessageBoxWindow() {
    qd_destroy(Element());
}

TopWindow* MessageBoxWindow::Dialog() const {
    TopWindow* window = Owner();
    while (dynamic_cast<MessageBoxWindow*>(window) != nullptr) {
        window = window->Owner();
    }
    return window;
}

std::vector<int> MessageBoxWindow::Commands() const {
    std::vector<int> commands;
    for (const Button& button : m_buttons) {
        commands.push_back(button.command);
    }
    return commands;
}

void MessageBoxWindow::Place() {
    PlaceCentred();
}

void MessageBoxWindow::Opened() {
    for (const Button& button : m_buttons) {
        if (button.command == m_defaultCommand) {
            qd_focus(button.element);
        }
    }
}

void MessageBoxWindow::HandleEvent(const dom::Event& event) {
    switch (event.kind) {
        case dom::kBoxButton:
            End(event.a);
            break;
        case dom::kCloseButton:
            End(m_cancelCommand);
            break;
        case dom::kKey: {
            const int focused = qd_focused();
            switch (event.key) {
                case dom::kF1:
                    if (TopWindow* dialog = Dialog()) {
                        ws::HelpKeyPressed(dialog, event.modifiers);
                    }
                    break;
                case dom::kEscape:
                    End(m_cancelCommand);
                    break;
                case dom::kEnter:
                case dom::kSpace:
                    for (const Button& button : m_buttons) {
                        if (button.element == focused) {
                            End(button.command);
                            return;
                        }
                    }
                    if (event.key == dom::kEnter) {
                        End(m_defaultCommand);
                    }
                    break;
                case dom::kTab: {
                    // Round the buttons, the only stops a box has.
                    std::size_t at = 0;
                    while (at < m_buttons.size() && m_buttons[at].element != focused) {
                        ++at;
                    }
                    const std::size_t count = m_buttons.size();
                    const bool back = event.modifiers == ws::kShiftKey;
                    const std::size_t next =
                        at >= count ? 0 : (back ? at + count - 1 : at + 1) % count;
                    qd_focus(m_buttons[next].element);
                    break;
                }
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
}

int ShowMessageBox(TopWindow* owner, std::u16string_view text, std::u16string_view caption,
                   unsigned type) {
    MessageBoxWindow box(owner, text, caption, type);
    box.RunModal();
    return box.Ended() ? box.Result() : IDCANCEL;
}
