// The main dialog as it opens, and the order Tab takes through it.
#include <vector>

#include "tests/app/main_dialog_fixture.h"

namespace {

// Pins the texts, check boxes and focus of the main dialog as it opens, then its answers to Tab
// and to the direction box. The fixture is built anew for each test, so no test sees another's
// input. The checks on the window run as scripts inside the dialog's modal loop.
TEST_F(MainDialogTest, StartsEmptyEncodingWithExitFocused) {
    Run([&](driver::Shown& window) {
        EXPECT_EQ(driver::Caption(window), "16进制与字符串的转化");
        EXPECT_EQ(Text(IDC_SOURCE), "");
        EXPECT_EQ(Text(IDC_ENCODED), "");
        EXPECT_FALSE(IsChecked(IDC_PERCENT_PREFIX));
        EXPECT_EQ(Text(IDC_PERCENT_PREFIX), "带\"%\"前缀");
        EXPECT_TRUE(IsChecked(IDC_DIRECTION));
        EXPECT_EQ(Text(IDC_DIRECTION), "-->>转换为Hex字串");
        EXPECT_EQ(driver::FocusedItem(window), IDCANCEL);
        EXPECT_EQ(Text(IDCANCEL), "退出");
        // Dragged while minimised, it shows the program's icon.
        EXPECT_NE(m_dialog.SendMessage(WM_QUERYDRAGICON), 0);
    });
}

TEST_F(MainDialogTest, TabFollowsTemplateOrder) {
    std::vector<int> visited;
    Run([&](driver::Shown& window) {
        // Focus starts on Exit, so the first Tab wraps round to the source field and the seventh
        // comes back to Exit, which closes the circle.
        for (int step = 0; step < 7; ++step) {
            driver::Press(driver::Key::Tab);
            visited.push_back(driver::FocusedItem(window));
        }
    });
    EXPECT_EQ(visited, (std::vector<int>{IDC_SOURCE, IDC_ENCODED, IDC_CONVERT, IDC_PERCENT_PREFIX,
                                         IDC_DIRECTION, IDC_ENTITY_CONVERT, IDCANCEL}));
}

// The dialog manager selects the whole text of a field that Tab moves the focus to.
TEST_F(MainDialogTest, TabbingIntoAFieldSelectsItsWholeText) {
    Run([&](driver::Shown& window) {
        // The source is filled last because Fill moves the focus, and the first Tab must leave
        // from there.
        Fill(IDC_ENCODED, "D6D0");
        Fill(IDC_SOURCE, "ab");
        // An empty selection after the first letter, so that the 0 to 2 found further down must
        // come from tabbing back.
        driver::Select(window, IDC_SOURCE, 1, 1);
        driver::Press(driver::Key::Tab);
        ASSERT_EQ(driver::FocusedItem(window), IDC_ENCODED);
        EXPECT_EQ(driver::Selection(window, IDC_ENCODED), (std::pair<int, int>{0, 4}));
        driver::Press(driver::Key::Tab, driver::kShift);
        ASSERT_EQ(driver::FocusedItem(window), IDC_SOURCE);
        EXPECT_EQ(driver::Selection(window, IDC_SOURCE), (std::pair<int, int>{0, 2}));
    });
}

TEST_F(MainDialogTest, TheDirectionCaptionFollowsTheCheckBox) {
    Run([&](driver::Shown&) {
        Click(IDC_DIRECTION);
        EXPECT_FALSE(IsChecked(IDC_DIRECTION));
        EXPECT_EQ(Text(IDC_DIRECTION), "<<--还原为原始字串");
        // The framework's own control must agree with what the driver sees in the window.
        EXPECT_EQ(m_dialog.m_btnDirection.GetCheck(), BST_UNCHECKED);
        Click(IDC_DIRECTION);
        EXPECT_EQ(Text(IDC_DIRECTION), "-->>转换为Hex字串");
        EXPECT_EQ(m_dialog.m_btnDirection.GetCheck(), BST_CHECKED);
    });
}

}  // namespace
