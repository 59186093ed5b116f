// A message box goes over the dialog that owns it, wherever that dialog is,
// rather than where the system would put it.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/win32/dialog_driver.h"

namespace {

POINT Centre(HWND window) {
    RECT frame{};
    GetWindowRect(window, &frame);
    return {(frame.left + frame.right) / 2, (frame.top + frame.bottom) / 2};
}

TEST(MessageBoxTest, IsCentredOverItsOwnerMovedAside) {
    ConverterDialogUnderTest dialog;
    RunMainDialog(dialog, [](HWND window) {
        SetWindowPos(window, nullptr, 20, 30, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        POINT box{};
        EXPECT_TRUE(OnNextModal([&] { Click(window, IDC_CONVERT); },
                                [&](HWND opened) { box = Centre(opened); }));
        const POINT owner = Centre(window);
        EXPECT_LE(std::abs(box.x - owner.x), 1) << box.x << " against " << owner.x;
        EXPECT_LE(std::abs(box.y - owner.y), 1) << box.y << " against " << owner.y;
    });
}

}  // namespace
