// A field longer than its limit stops the command with the platform's warning.
#include <ostream>

#include "tests/app/main_dialog_fixture.h"

namespace {

// Overfills one text field of the main dialog, clicks convert and checks that the warning opens
// and that neither text changes. A case names the field, its warning and the field beside it. The
// test answers the box from inside its modal loop, then checks the dialog's focus, selection and
// texts.
struct WarningCase {
    const char* name;
    int field;
    const char* warning;
    int other;
};

void PrintTo(const WarningCase& c, std::ostream* out) {
    *out << c.name;
}

class LengthWarningTest : public MainDialogTest, public testing::WithParamInterface<WarningCase> {};

TEST_P(LengthWarningTest, WarnsSelectsTheFieldAndStopsTheCommand) {
    const WarningCase& c = GetParam();
    Run([&](driver::Shown& window) {
        if (c.field == IDC_SOURCE) {
            // A decode may write more than the field takes: 31 bytes here.
            Fill(IDC_ENCODED, Repeated("41", 31));
            Click(IDC_CONVERT);
            ASSERT_EQ(Text(IDC_SOURCE), std::string(31, 'A'));
        } else {
            // UpdateData(FALSE) copies the members out to the controls, so 255 characters, one
            // past the limit of 254, get there without being typed.
            m_dialog.m_strEncoded = CString(std::string(255, 'x').c_str());
            m_dialog.UpdateData(FALSE);
        }
        // Both texts are read before the click, for the comparisons after it.
        const std::string field = Text(c.field);
        const std::string other = Text(c.other);
        std::string box;
        EXPECT_TRUE(driver::OnNextModal([&] { Click(IDC_CONVERT); },
                                        [&](driver::Shown& opened) {
                                            box = driver::Describe(opened);
                                            EXPECT_EQ(driver::Owner(opened), &window);
                                            driver::Press(driver::Key::Return);
                                        }));
        EXPECT_EQ(box, AppName() + " | " + c.warning + " | exclamation | OK");
        EXPECT_TRUE(driver::WaitActive(window));
        EXPECT_TRUE(driver::PumpUntil([&] { return driver::FocusedItem(window) == c.field; }));
        // The whole field is selected: 0 to 31 for the source, 0 to 255 for the encoded text.
        // Bytes count as characters here because both texts are ASCII.
        EXPECT_EQ(driver::Selection(window, c.field),
                  (std::pair<int, int>{0, static_cast<int>(field.size())}));
        EXPECT_EQ(Text(c.field), field);
        EXPECT_EQ(Text(c.other), other);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Fields, LengthWarningTest,
    testing::Values(WarningCase{"Source", IDC_SOURCE, "“请填入不多于30个的字符。”", IDC_ENCODED},
                    WarningCase{"Encoded", IDC_ENCODED, "“请填入不多于254个的字符。”", IDC_SOURCE}),
    [](const testing::TestParamInfo<WarningCase>& param) { return param.param.name; });

}  // namespace
