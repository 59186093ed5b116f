// Which window is the active one, as the framework asks when it opens a box: the one the
// dialog manager runs innermost, from the first event of its loop, whenever a window
// manager gets round to activating it. Windows activates a dialog as it shows it, so
// there the two are one; on X the activation may come after the user's first key.
#include <gtest/gtest.h>

#include "app/about_dialog.h"
#include "platform/backend_interface/window_system.h"
#include "tests/app/main_dialog_fixture.h"

namespace {

TEST_F(MainDialogTest, ANewDialogIsTheActiveWindowFromTheFirstEventOfItsLoop) {
    Run([&](driver::Shown&) {
        HWND active = nullptr;
        bool aboutBox = false;
        // Posted before the About box opens: its loop's first event.
        driver::RunSoon([&] {
            active = ws::ActiveWindow();
            CWnd* object = ws::AttachedObject(active);
            aboutBox = dynamic_cast<CAboutDlg*>(object) != nullptr;
            if (auto* dialog = dynamic_cast<CDialog*>(object)) {
                dialog->EndDialog(IDOK);
            }
        });
        m_dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX);
        EXPECT_NE(active, m_dialog.m_hWnd);
        EXPECT_TRUE(aboutBox);
        EXPECT_EQ(ws::FocusedDialog(), m_dialog.m_hWnd);
    });
}

}  // namespace
