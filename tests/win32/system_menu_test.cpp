// The About entry of the main dialog's system menu, and the About box it opens.
#include <gtest/gtest.h>

#include <string>

#include "tests/win32/dialog_driver.h"

namespace {

// Reads the wide text, so Chinese does not depend on the ANSI code page. Text beyond 127
// characters is cut, and a failed call leaves the zeroed buffer, giving an empty string.
std::string MenuText(HMENU menu, int position) {
    wchar_t text[128] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
    return Utf8(text);
}

// The parameter is the command sent by the TEST_P below. The TEST_F cases share the fixture but
// have no parameter, so they must not call GetParam.
class SystemMenuTest : public testing::TestWithParam<UINT> {
  protected:
    ConverterDialogUnderTest m_dialog;
};

TEST_F(SystemMenuTest, EndsWithASeparatorAndTheAboutEntry) {
    RunMainDialog(m_dialog, [&](HWND dialog) {
        // FALSE returns the window's current menu; TRUE would reset it to the system's default and
        // lose added entries.
        HMENU menu = GetSystemMenu(dialog, FALSE);
        ASSERT_NE(menu, nullptr);
        const int count = GetMenuItemCount(menu);
        // Guards the positions below: for a missing item GetMenuState returns -1, whose bits would
        // pass the separator check.
        ASSERT_GE(count, 2);
        EXPECT_NE(GetMenuState(menu, static_cast<UINT>(count - 2), MF_BYPOSITION) & MF_SEPARATOR,
                  0u);
        EXPECT_EQ(MenuText(menu, count - 1), "关于 Quorlin(&A)...");
        EXPECT_EQ(GetMenuItemID(menu, count - 1), IDM_ABOUTBOX);
    });
}

// Halves are truncated to whole pixels: edges 10 and 31 give 20.
POINT Centre(const RECT& rect) {
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

// Whole frames, title bars included: the main dialog in the work area, the
// About box over the main dialog.
TEST_F(SystemMenuTest, TheDialogsAreCentred) {
    RunMainDialog(m_dialog, [&](HWND dialog) {
        RECT area{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
        RECT frame{};
        GetWindowRect(dialog, &frame);
        // One pixel is allowed for rounding: a frame 301 wide centred in 0 to 1024 spans 361 to
        // 662, whose centre comes out as 511, not 512.
        EXPECT_NEAR(Centre(frame).x, Centre(area).x, 1);
        EXPECT_NEAR(Centre(frame).y, Centre(area).y, 1);
        EXPECT_TRUE(OnNextModal([&] { SendMessageW(dialog, WM_SYSCOMMAND, IDM_ABOUTBOX, 0); },
                                [&](HWND about) {
                                    RECT box{};
                                    GetWindowRect(about, &box);
                                    EXPECT_NEAR(Centre(box).x, Centre(frame).x, 1);
                                    EXPECT_NEAR(Centre(box).y, Centre(frame).y, 1);
                                }));
    });
}

// The window system keeps the low four bits of a system command for itself.
TEST_P(SystemMenuTest, TheAboutCommandOpensTheAboutBoxOwnedByTheMainDialog) {
    RunMainDialog(m_dialog, [&](HWND dialog) {
        std::string caption;
        const bool opened = OnNextModal([&] { SendMessageW(dialog, WM_SYSCOMMAND, GetParam(), 0); },
                                        [&](HWND about) {
                                            wchar_t text[64] = {};
                                            GetWindowTextW(about, text, 64);
                                            caption = Utf8(text);
                                            EXPECT_EQ(GetWindow(about, GW_OWNER), dialog);
                                            EXPECT_FALSE(IsWindowEnabled(dialog));
                                            // GetFocus sees only the calling thread's focus, so
                                            // this needs the script to run on the dialog's own
                                            // thread.
                                            EXPECT_EQ(GetFocus(), GetDlgItem(about, IDOK));
                                            // Its OK button ends it.
                                            Click(about, IDOK);
                                            // Holds whether the box is merely hidden or already
                                            // destroyed.
                                            EXPECT_FALSE(IsWindowVisible(about));
                                        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(caption, "关于 Quorlin");
        EXPECT_TRUE(IsWindowEnabled(dialog));
    });
}

// With the low four bits masked off, 0x0013 and 0x001F both become 0x0010, so all three must open
// the box.
INSTANTIATE_TEST_SUITE_P(LowBits, SystemMenuTest, testing::Values(0x0010u, 0x0013u, 0x001Fu),
                         [](const testing::TestParamInfo<UINT>& param) {
                             // The number is decimal, so 0x001F is named Command31.
                             return "Command" + std::to_string(param.param);
                         });

}  // namespace
