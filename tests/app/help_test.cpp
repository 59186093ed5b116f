// F1 asks the help engine for the dialog that holds the focus, in the help file
// named after the executable; there is none, and the program says so.
#include <string>
#include <vector>

#include "tests/app/main_dialog_fixture.h"

namespace {

struct HelpRequest {
    std::string file;
    UINT command;
    DWORD_PTR context;
    bool operator==(const HelpRequest&) const = default;
};

std::vector<HelpRequest> g_requests;

void Record(const char* file, UINT command, DWORD_PTR context) {
    g_requests.push_back({file, command, context});
}

class HelpTest : public MainDialogTest {
  protected:
    HelpTest() {
        g_requests.clear();
        SetHelpRequestObserver(Record);
    }
    ~HelpTest() override { SetHelpRequestObserver(nullptr); }

    // F1 from the keyboard, and the answer that names the missing file, owned by
    // the dialog that was active.
    static void PressF1(driver::Shown& active) {
        std::string box;
        driver::Shown* owner = nullptr;
        EXPECT_TRUE(driver::OnNextModal([] { driver::Press(driver::Key::F1); },
                                        [&](driver::Shown& opened) {
                                            box = driver::Describe(opened);
                                            owner = driver::Owner(opened);
                                        }));
        EXPECT_EQ(box, AppName() + " | 找不到帮助文件“" + HelpFile() + "”。 | exclamation | OK");
        EXPECT_EQ(owner, &active);
    }
};

TEST_F(HelpTest, F1InTheMainDialogAsksForContext0x20066) {
    Run([&](driver::Shown& window) { PressF1(window); });
    EXPECT_EQ(g_requests, (std::vector<HelpRequest>{{HelpFile(), HELP_CONTEXT, 0x20066}}));
}

TEST_F(HelpTest, F1InTheAboutBoxAsksForContext0x20064) {
    Run([&](driver::Shown&) {
        EXPECT_TRUE(driver::OnNextModal([&] { m_dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX); },
                                        [&](driver::Shown& about) { PressF1(about); }));
    });
    EXPECT_EQ(g_requests, (std::vector<HelpRequest>{{HelpFile(), HELP_CONTEXT, 0x20064}}));
}

// The box is modal to the dialog below it, which is why nothing else may open
// beside it: F1 in the box, or the help command reaching the main window some
// other way, opens no second box, and the main dialog takes no input until the
// one box closes.
TEST_F(HelpTest, NoHelpWhileAMessageBoxIsOpen) {
    Run([&](driver::Shown& window) {
        EXPECT_TRUE(driver::OnNextModal(
            [] { driver::Press(driver::Key::F1); },
            [&](driver::Shown& box) {
                EXPECT_EQ(driver::Owner(box), &window);
                EXPECT_FALSE(driver::TakesInput(window));
                EXPECT_TRUE(driver::TakesInput(box));
                EXPECT_FALSE(driver::OnNextModal([] { driver::Press(driver::Key::F1); },
                                                 [](driver::Shown&) {}));
                EXPECT_FALSE(driver::OnNextModal([&] { m_dialog.SendMessage(WM_COMMAND, ID_HELP); },
                                                 [](driver::Shown&) {}));
            }));
        EXPECT_TRUE(driver::TakesInput(window));
    });
    EXPECT_EQ(g_requests.size(), 1u);
}

TEST_F(HelpTest, F1WithAModifierIsNotHelp) {
    Run([&](driver::Shown&) {
        EXPECT_FALSE(driver::OnNextModal([] { driver::Press(driver::Key::F1, driver::kShift); },
                                         [](driver::Shown&) {}));
    });
    EXPECT_TRUE(g_requests.empty());
}

}  // namespace
