// The dialog manager's keys: Enter, Space, Escape and Alt+F4 become the
// commands the window system sends, and the close button becomes the Close
// system command. On Windows the system's own dialog manager answers the table;
// elsewhere the backend's imitation of it must answer the same.
#include <ostream>
#include <utility>
#include <vector>

#include "tests/app/main_dialog_fixture.h"

namespace {

using Message = std::pair<UINT, UINT>;  // message, command id

// Template 102 with no handlers of its own, recording what arrives.
class RecordingDialog : public CDialog {
  public:
    explicit RecordingDialog(bool noDefaultButton)
        : CDialog(IDD_CONVERTER_DIALOG), m_noDefaultButton(noDefaultButton) {}

    // Runs before the test has the window, so the default command is settled by the time a key is
    // pressed.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        if (m_noDefaultButton) {
            // Only the low word of the id travels in WM_COMMAND, so Enter then sends 0xFFFF. No
            // handler answers that, and the dialog stays open; with the default left alone Enter
            // sends IDOK and closes it.
            SendMessage(DM_SETDEFID, 0xFFFFFFFF, 0);
        }
        return TRUE;
    }

    // Sees each message ahead of the message map. It records first and then passes the message on,
    // because the base class's processing is what ends the dialog on IDOK and IDCANCEL and turns
    // SC_CLOSE into IDCANCEL.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Commands and clicks; a field's notifications (focus, change) are not keys' work.
        if (message == WM_COMMAND && HIWORD(wParam) == 0) {
            received.emplace_back(message, LOWORD(wParam));
        } else if (message == WM_SYSCOMMAND) {
            // The system uses the low four bits of a system command for itself: 0xF063 is still
            // SC_CLOSE, 0xF060.
            received.emplace_back(message, static_cast<UINT>(wParam & 0xFFF0));
        }
        return CDialog::WindowProc(message, wParam, lParam);
    }

    std::vector<Message> received;

  private:
    bool m_noDefaultButton;
};

// A key pressed on one focused control, the messages it must cause in order, and what the dialog's
// run returns. driver::kLeftOpen stands for a dialog that the key did not close.
struct KeyCase {
    const char* name;
    bool noDefaultButton;
    int focus;
    driver::Key key;
    unsigned modifiers;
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
    const INT_PTR result = RunDialog(dialog, [&](driver::Shown& window) {
        driver::Focus(window, c.focus);
        // Drops what start-up and the focus change may have recorded, so that only the key's own
        // messages are compared. It has to come after Focus and before Press.
        dialog.received.clear();
        driver::Press(c.key, c.modifiers);
        // Ends with the first message. If none comes, the list stays empty and the comparison
        // below fails.
        driver::PumpUntil([&] { return !dialog.received.empty(); });
    });
    // Compared after the dialog's run is over, so the IDCANCEL that follows SC_CLOSE is in the
    // list too. Order and number count: a command sent twice fails.
    EXPECT_EQ(dialog.received, c.received);
    EXPECT_EQ(result, c.result);
}

// The first two rows press Enter in the same field and differ in the default id: 0xFFFF leaves the
// dialog open, IDOK ends it. On a push button Enter sends that button's own id instead, but a
// check box does not take Enter and the default command goes out. Escape sends IDCANCEL directly,
// while Alt+F4 reaches it by way of SC_CLOSE.
INSTANTIATE_TEST_SUITE_P(
    Keys, DialogKeysTest,
    testing::Values(KeyCase{"EnterInAFieldWithoutDefaultButtonSendsTheUnhandled0xFFFF",
                            true,
                            IDC_SOURCE,
                            driver::Key::Return,
                            driver::kNoModifier,
                            {{WM_COMMAND, 0xFFFF}},
                            driver::kLeftOpen},
                    KeyCase{"EnterInAFieldSendsIdOkWhenNoDefaultWasSet",
                            false,
                            IDC_SOURCE,
                            driver::Key::KeypadEnter,
                            driver::kNoModifier,
                            {{WM_COMMAND, IDOK}},
                            IDOK},
                    KeyCase{"EnterOnAFocusedPushButtonClicksIt",
                            true,
                            IDC_CONVERT,
                            driver::Key::Return,
                            driver::kNoModifier,
                            {{WM_COMMAND, IDC_CONVERT}},
                            driver::kLeftOpen},
                    KeyCase{"SpaceOnAFocusedPushButtonClicksIt",
                            true,
                            IDCANCEL,
                            driver::Key::Space,
                            driver::kNoModifier,
                            {{WM_COMMAND, IDCANCEL}},
                            IDCANCEL},
                    KeyCase{"EnterOnACheckBoxIsTheDefaultCommand",
                            true,
                            IDC_PERCENT_PREFIX,
                            driver::Key::Return,
                            driver::kNoModifier,
                            {{WM_COMMAND, 0xFFFF}},
                            driver::kLeftOpen},
                    KeyCase{"EscapeSendsIdCancel",
                            true,
                            IDC_ENCODED,
                            driver::Key::Escape,
                            driver::kNoModifier,
                            {{WM_COMMAND, IDCANCEL}},
                            IDCANCEL},
                    KeyCase{"AltF4IsTheCloseSystemCommand",
                            true,
                            IDC_SOURCE,
                            driver::Key::F4,
                            driver::kAlt,
                            {{WM_SYSCOMMAND, SC_CLOSE}, {WM_COMMAND, IDCANCEL}},
                            IDCANCEL}),
    [](const testing::TestParamInfo<KeyCase>& param) { return param.param.name; });

// Stands apart from the table because it presses no key and needs no focused control. It must give
// the same two messages and the same result as Alt+F4.
TEST(DialogCloseTest, WindowManagersCloseButtonIsTheCloseSystemCommand) {
    RecordingDialog dialog(true);
    const INT_PTR result = RunDialog(dialog, [&](driver::Shown& window) {
        driver::PressCloseButton(window);
        // The close button's messages may arrive later than the press, so the test pumps until the
        // first is in.
        driver::PumpUntil([&] { return !dialog.received.empty(); });
    });
    EXPECT_EQ(dialog.received,
              (std::vector<Message>{{WM_SYSCOMMAND, SC_CLOSE}, {WM_COMMAND, IDCANCEL}}));
    EXPECT_EQ(result, IDCANCEL);
}

}  // namespace
