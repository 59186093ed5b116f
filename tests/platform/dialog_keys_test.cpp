// The dialog manager's keys: Enter, Space, Escape and Alt+F4 become the
// commands the window system would send, and the window manager's close
// button becomes the Close system command.
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

#include "gui_test_support.h"
#include "platform/framework.h"
#include "platform/qt/widget_access.h"

namespace {

using Message = std::pair<UINT, UINT>;  // message, command id

// Template 102 with no handlers of its own, recording what arrives.
class RecordingDialog : public CDialog {
  public:
    explicit RecordingDialog(bool noDefaultButton)
        : CDialog(IDD_CONVERTER_DIALOG), m_noDefaultButton(noDefaultButton) {}

    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        if (m_noDefaultButton) {
            SendMessage(DM_SETDEFID, 0xFFFFFFFF, 0);
        }
        return TRUE;
    }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_COMMAND) {
            received.emplace_back(message, LOWORD(wParam));
        } else if (message == WM_SYSCOMMAND) {
            received.emplace_back(message, static_cast<UINT>(wParam & 0xFFF0));
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }

    std::vector<Message> received;

  private:
    bool m_noDefaultButton;
};

struct KeyCase {
    const char* name;
    bool noDefaultButton;
    int focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<Message> received;
    INT_PTR result;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.name;
}

class DialogKeysTest : public testing::TestWithParam<KeyCase> {};

TEST_P(DialogKeysTest, KeyBecomesTheWindowSystemsCommand) {
    const KeyCase& c = GetParam();
    RecordingDialog dialog(c.noDefaultButton);
    const INT_PTR result = RunModal(dialog, [&](QWidget&) {
        QWidget* focus = DialogItemWidget(dialog, c.focus);
        ASSERT_NE(focus, nullptr);
        focus->setFocus();
        Key(c.key, c.modifiers);
    });
    EXPECT_EQ(dialog.received, c.received);
    EXPECT_EQ(result, c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DialogKeysTest,
    testing::Values(KeyCase{"EnterInAFieldWithoutDefaultButtonSendsTheUnhandled0xFFFF",
                            true,
                            IDC_SOURCE,
                            Qt::Key_Return,
                            Qt::NoModifier,
                            {{WM_COMMAND, 0xFFFF}},
                            kLeftOpen},
                    KeyCase{"EnterInAFieldSendsIdOkWhenNoDefaultWasSet",
                            false,
                            IDC_SOURCE,
                            Qt::Key_Enter,
                            Qt::KeypadModifier,
                            {{WM_COMMAND, IDOK}},
                            IDOK},
                    KeyCase{"EnterOnAFocusedPushButtonClicksIt",
                            true,
                            IDC_CONVERT,
                            Qt::Key_Return,
                            Qt::NoModifier,
                            {{WM_COMMAND, IDC_CONVERT}},
                            kLeftOpen},
                    KeyCase{"SpaceOnAFocusedPushButtonClicksIt",
                            true,
                            IDCANCEL,
                            Qt::Key_Space,
                            Qt::NoModifier,
                            {{WM_COMMAND, IDCANCEL}},
                            IDCANCEL},
                    KeyCase{"EnterOnACheckBoxIsTheDefaultCommand",
                            true,
                            IDC_PERCENT_PREFIX,
                            Qt::Key_Return,
                            Qt::NoModifier,
                            {{WM_COMMAND, 0xFFFF}},
                            kLeftOpen},
                    KeyCase{"EscapeSendsIdCancel",
                            true,
                            IDC_ENCODED,
                            Qt::Key_Escape,
                            Qt::NoModifier,
                            {{WM_COMMAND, IDCANCEL}},
                            IDCANCEL},
                    KeyCase{"AltF4IsTheCloseSystemCommand",
                            true,
                            IDC_SOURCE,
                            Qt::Key_F4,
                            Qt::AltModifier,
                            {{WM_SYSCOMMAND, SC_CLOSE}, {WM_COMMAND, IDCANCEL}},
                            IDCANCEL}),
    [](const testing::TestParamInfo<KeyCase>& param) { return param.param.name; });

TEST(DialogCloseTest, WindowManagersCloseButtonIsTheCloseSystemCommand) {
    RecordingDialog dialog(true);
    const INT_PTR result = RunModal(dialog, [](QWidget& window) { window.close(); });
    EXPECT_EQ(dialog.received,
              (std::vector<Message>{{WM_SYSCOMMAND, SC_CLOSE}, {WM_COMMAND, IDCANCEL}}));
    EXPECT_EQ(result, IDCANCEL);
}

}  // namespace
