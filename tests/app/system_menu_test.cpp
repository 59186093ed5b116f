// The system menu, the About box it opens, where the dialogs go, and the ways
// the main dialog ends.
#include <algorithm>
#include <ostream>
#include <vector>

#include "tests/app/main_dialog_fixture.h"

namespace {

// Opens the About box by command and by menu, checks where both windows stand, and ends the main
// dialog in seven ways. Scripts run inside the main dialog's modal loop and OnNextModal nests the
// About box's loop in it, so what must hold while the box is open is checked in its handler and
// the rest after it closes. The ways to end are small functions in a table that one parameterised
// test goes through, with its results checked once DoModal has returned.
int CentreX(const ws::Rect& rect) {
    return (rect.left + rect.right) / 2;
}
int CentreY(const ws::Rect& rect) {
    return (rect.top + rect.bottom) / 2;
}

TEST_F(MainDialogTest, TheSystemMenuEndsWithASeparatorAndTheAboutEntry) {
    Run([&](driver::Shown& window) {
        const std::vector<driver::MenuEntry> entries = driver::SystemMenu(window);
        // Stops here on a shorter list, where size() - 2 could wrap round and index out of range.
        ASSERT_GE(entries.size(), 2u);
        EXPECT_EQ(entries[entries.size() - 2].text, "-");
        EXPECT_EQ(entries.back().text, "关于 Quorlin(&A)...");
        EXPECT_EQ(entries.back().id, static_cast<std::uintptr_t>(IDM_ABOUTBOX));
    });
}

// Whole frames, title bars included: the main dialog in the work area, the
// About box over the main dialog.
TEST_F(MainDialogTest, AboutBoxRunsModallyCentredOverTheDialogAndClosesBackToIt) {
    Run([&](driver::Shown& window) {
        const ws::Rect area = driver::WorkArea();
        const ws::Rect frame = driver::Frame(window);
        // One pixel of tolerance covers the halving of odd sizes: a frame 301 wide in an area from
        // 0 to 800 goes from 249 to 550, whose centre comes out as 399 against 400.
        EXPECT_NEAR(CentreX(frame), CentreX(area), 1);
        EXPECT_NEAR(CentreY(frame), CentreY(area), 1);
        // A mark in the field, to show below that the About box leaves the dialog's text alone.
        Fill(IDC_SOURCE, "x");
        const bool opened = driver::OnNextModal(
            [&] { m_dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX); },
            [&](driver::Shown& about) {
                EXPECT_EQ(driver::Caption(about), "关于 Quorlin");
                EXPECT_EQ(driver::Owner(about), &window);
                EXPECT_FALSE(driver::TakesInput(window));
                const ws::Rect box = driver::Frame(about);
                EXPECT_NEAR(CentreX(box), CentreX(frame), 1);
                EXPECT_NEAR(CentreY(box), CentreY(frame), 1);
                const std::vector<std::string> labels = driver::Labels(about);
                EXPECT_NE(std::find(labels.begin(), labels.end(), "Quorlin 1.0 版"), labels.end());
                // Return goes to the focused control, so the OK button must have the focus before
                // the key is pressed.
                EXPECT_TRUE(driver::PumpUntil([&] { return driver::FocusedItem(about) == IDOK; }));
                driver::Press(driver::Key::Return);
                EXPECT_TRUE(driver::PumpUntil([&] { return !driver::IsVisible(about); }));
            });
        EXPECT_TRUE(opened);
        EXPECT_TRUE(driver::TakesInput(window));
        EXPECT_EQ(Text(IDC_SOURCE), "x");
        EXPECT_TRUE(driver::IsVisible(window));
    });
}

// The About entry as a person chooses it, in the menu the system draws, by the keyboard.
TEST_F(MainDialogTest, TheSystemMenusAboutEntryOpensTheAboutBox) {
    Run([&](driver::Shown& window) {
        const bool opened =
            driver::OnNextModal([&] { driver::ChooseLastFromSystemMenu(window); },
                                [&](driver::Shown& about) {
                                    EXPECT_EQ(driver::Caption(about), "关于 Quorlin");
                                    EXPECT_EQ(driver::Owner(about), &window);
                                    driver::Click(about, IDOK);
                                    EXPECT_FALSE(driver::IsVisible(about));
                                });
        EXPECT_TRUE(opened);
        EXPECT_TRUE(driver::IsVisible(window));
    });
}

// The window system keeps the low four bits of a system command for itself.
TEST_F(MainDialogTest, SystemCommands0x0010To0x001FOpenTheAboutBox) {
    std::vector<UINT> opening;
    Run([&](driver::Shown& window) {
        // The range reaches one past each end. Without their low four bits, 0x0010 to 0x001F all
        // become 0x0010, while 0x000F becomes 0 and 0x0020 stays as it is, so those two must open
        // nothing.
        for (UINT command = 0x000F; command <= 0x0020; ++command) {
            if (driver::OnNextModal([&] { m_dialog.SendMessage(WM_SYSCOMMAND, command); },
                                    [&](driver::Shown& about) {
                                        EXPECT_EQ(driver::Caption(about), "关于 Quorlin");
                                        EXPECT_EQ(driver::Owner(about), &window);
                                        // Its OK button ends it.
                                        driver::Click(about, IDOK);
                                        EXPECT_FALSE(driver::IsVisible(about));
                                    })) {
                opening.push_back(command);
            }
        }
    });
    std::vector<UINT> expected;
    for (UINT command = 0x0010; command <= 0x001F; ++command) {
        expected.push_back(command);
    }
    EXPECT_EQ(opening, expected);
}

// Moves the focus off Exit, where it starts, so that Escape is pressed in a text field.
void EndWithEscape(CConverterDlg&, driver::Shown& window) {
    driver::Focus(window, IDC_SOURCE);
    driver::Press(driver::Key::Escape);
}
// Needs the focus on Exit, as the dialog has it on opening; Space then presses that button.
void EndWithSpaceOnExit(CConverterDlg&, driver::Shown&) {
    driver::Press(driver::Key::Space);
}
void EndWithExit(CConverterDlg&, driver::Shown& window) {
    driver::Click(window, IDCANCEL);
}
void EndWithAltF4(CConverterDlg&, driver::Shown&) {
    driver::Press(driver::Key::F4, driver::kAlt);
}
void EndWithCloseButton(CConverterDlg&, driver::Shown& window) {
    driver::PressCloseButton(window);
}
// Sends the command straight to the dialog, with no menu or title bar involved.
void EndWithCloseCommand(CConverterDlg& dialog, driver::Shown&) {
    dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
}
void EndWithCloseItem(CConverterDlg&, driver::Shown& window) {
    driver::ChooseCloseFromSystemMenu(window);
}

struct EndCase {
    const char* name;
    void (*end)(CConverterDlg& dialog, driver::Shown& window);
};

void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name;
}

class EndingTest : public MainDialogTest, public testing::WithParamInterface<EndCase> {};

TEST_P(EndingTest, EndsTheDialogAsCancelAndLetsGoOfItsWindows) {
    const INT_PTR result = Run([&](driver::Shown& window) {
        GetParam().end(m_dialog, window);
        // Waits inside the script: a window still visible when the script returns would make
        // RunDialog end the dialog with driver::kLeftOpen, and the result below would not be
        // IDCANCEL.
        EXPECT_TRUE(driver::PumpUntil([&] { return !driver::IsVisible(window); }));
    });
    EXPECT_EQ(result, IDCANCEL);
    // Run pointed this at the dialog, and the dialog object outlives its window, so a pointer or
    // handle left behind would show in these checks.
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_EQ(m_dialog.m_hWnd, nullptr);
    EXPECT_EQ(m_dialog.m_btnDirection.m_hWnd, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, EndingTest,
    testing::Values(EndCase{"Escape", EndWithEscape}, EndCase{"SpaceOnExit", EndWithSpaceOnExit},
                    EndCase{"Exit", EndWithExit}, EndCase{"AltF4", EndWithAltF4},
                    EndCase{"CloseButton", EndWithCloseButton},
                    EndCase{"CloseCommand", EndWithCloseCommand},
                    EndCase{"CloseItem", EndWithCloseItem}),
    [](const testing::TestParamInfo<EndCase>& param) { return param.param.name; });

}  // namespace
