// What only Win32 shows of the main dialog, through its window handles: a
// Unicode window, the icons the system asks for, the edit controls' own limit,
// and the minimised paint through the system's DrawIcon.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/app/minimised_icon_cases.h"
#include "tests/win32/dialog_driver.h"
#include "tests/win32/import_stand_in.h"

namespace {

class MainDialogTest : public testing::Test {
  protected:
    INT_PTR Run(const std::function<void(HWND)>& script) {
        const INT_PTR result = RunMainDialog(m_dialog, script);
        EXPECT_NE(result, -1);
        return result;
    }

    ConverterDialogUnderTest m_dialog;
};

TEST_F(MainDialogTest, IsAUnicodeWindowWithTheProgramsIcons) {
    Run([&](HWND dialog) {
        // A Unicode window: the Chinese stays whatever the ANSI code page is.
        EXPECT_TRUE(IsWindowUnicode(dialog));
        wchar_t caption[64] = {};
        GetWindowTextW(dialog, caption, 64);
        EXPECT_EQ(Utf8(caption), "16进制与字符串的转化");
        // The program's icon, in the title bar and the task switcher, and dragged
        // while minimised.
        const auto icon = reinterpret_cast<LPARAM>(
            LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME)));
        EXPECT_NE(icon, 0);
        EXPECT_EQ(SendMessageW(dialog, WM_GETICON, ICON_BIG, 0), icon);
        EXPECT_EQ(SendMessageW(dialog, WM_GETICON, ICON_SMALL, 0), icon);
        EXPECT_EQ(SendMessageW(dialog, WM_QUERYDRAGICON, 0, 0), icon);
    });
}

TEST_F(MainDialogTest, TheEditControlsAnswerTheirLimitsInGbkBytes) {
    Run([&](HWND dialog) {
        HWND source = GetDlgItem(dialog, IDC_SOURCE);
        HWND encoded = GetDlgItem(dialog, IDC_ENCODED);
        EXPECT_EQ(SendMessageW(source, EM_GETLIMITTEXT, 0, 0), 30);
        EXPECT_EQ(SendMessageW(encoded, EM_GETLIMITTEXT, 0, 0), 254);
        SetFocus(encoded);
        SendMessageW(encoded, EM_REPLACESEL, TRUE,
                     reinterpret_cast<LPARAM>(std::wstring(255, L'a').c_str()));
        EXPECT_EQ(ItemText(dialog, IDC_ENCODED), std::string(254, 'a'));
        m_dialog.UpdateData(true);
    });
    EXPECT_EQ(m_dialog.EncodedLength(), 254u);
}

// What the minimised dialog asks the system to draw, and a client area of the size the
// test wants while it is minimised, which the window's frame computes (WM_NCCALCSIZE).
struct DrawnIcon {
    int x;
    int y;
    HICON icon;
};
std::vector<DrawnIcon> g_drawnIcons;
ULONG_PTR g_drawIcon = 0;
SIZE g_minimisedClient = {};
WNDPROC g_dialogProc = nullptr;

BOOL WINAPI RecordingDrawIcon(HDC context, int x, int y, HICON icon) {
    g_drawnIcons.push_back({x, y, icon});
    return reinterpret_cast<decltype(&DrawIcon)>(g_drawIcon)(context, x, y, icon);
}

HICON ProgramIcon() {
    return LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME));
}

LRESULT CALLBACK MinimisedClientProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCALCSIZE && wParam != FALSE && IsIconic(window)) {
        RECT& client = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0];
        client.right = client.left + g_minimisedClient.cx;
        client.bottom = client.top + g_minimisedClient.cy;
        return 0;
    }
    return CallWindowProcW(g_dialogProc, window, message, wParam, lParam);
}

// Minimised to a client area of this size, with every DrawIcon recorded; Wine
// gives a minimised window no client area of its own, which would leave nothing
// to paint. Restore undoes both.
class MinimisedPaint {
  public:
    explicit MinimisedPaint(SIZE client)
        : m_drawIcon(L"user32.dll", "DrawIcon", reinterpret_cast<ULONG_PTR>(&RecordingDrawIcon)) {
        g_drawIcon = m_drawIcon.Original();
        g_minimisedClient = client;
    }
    bool Active() const { return m_drawIcon.Active(); }

    static void Minimise(HWND dialog) {
        g_dialogProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MinimisedClientProc)));
        ShowWindow(dialog, SW_MINIMIZE);
        SetWindowPos(dialog, nullptr, 0, 0, 200, 200,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        g_drawnIcons.clear();
    }
    static void Restore(HWND dialog) {
        SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_dialogProc));
        ShowWindow(dialog, SW_RESTORE);
        g_drawnIcons.clear();
    }

  private:
    ImportStandIn m_drawIcon;
};

// The system's own paint, minimised and restored: the icon is drawn once while
// minimised, and the paint leaves nothing to draw; restored, no icon.
TEST_F(MainDialogTest, MinimisedItPaintsTheProgramsIconAndRestoredItDoesNot) {
    const MinimisedPaint paint({36, 36});
    ASSERT_TRUE(paint.Active());
    Run([&](HWND dialog) {
        MinimisedPaint::Minimise(dialog);
        EXPECT_TRUE(IsIconic(dialog));
        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        EXPECT_TRUE(GetUpdateRect(dialog, nullptr, FALSE) == FALSE);
        ASSERT_EQ(g_drawnIcons.size(), 1u);
        EXPECT_EQ(g_drawnIcons[0].icon, ProgramIcon());
        MinimisedPaint::Restore(dialog);
        EXPECT_FALSE(IsIconic(dialog));
        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        EXPECT_TRUE(GetUpdateRect(dialog, nullptr, FALSE) == FALSE);
        EXPECT_TRUE(g_drawnIcons.empty());
    });
}

class MinimisedIconTest : public MainDialogTest,
                          public testing::WithParamInterface<MinimisedIconCase> {};

TEST_P(MinimisedIconTest, IconIsDrawnCentredInTheClientArea) {
    ASSERT_EQ(GetSystemMetrics(SM_CXICON), 32);
    ASSERT_EQ(GetSystemMetrics(SM_CYICON), 32);
    const MinimisedPaint paint({GetParam().clientWidth, GetParam().clientHeight});
    ASSERT_TRUE(paint.Active());
    Run([&](HWND dialog) {
        MinimisedPaint::Minimise(dialog);
        ASSERT_TRUE(IsIconic(dialog));
        RECT client = {};
        GetClientRect(dialog, &client);
        ASSERT_EQ(client.right, GetParam().clientWidth);
        ASSERT_EQ(client.bottom, GetParam().clientHeight);

        SendMessageW(dialog, WM_PAINT, 0, 0);
        ASSERT_EQ(g_drawnIcons.size(), 1u);
        EXPECT_EQ(g_drawnIcons[0].x, GetParam().iconX);
        EXPECT_EQ(g_drawnIcons[0].y, GetParam().iconY);
        EXPECT_EQ(g_drawnIcons[0].icon, ProgramIcon());
        MinimisedPaint::Restore(dialog);
    });
}

INSTANTIATE_TEST_SUITE_P(ClientAreas, MinimisedIconTest, testing::ValuesIn(kMinimisedIconCases),
                         [](const testing::TestParamInfo<MinimisedIconCase>& param) {
                             return param.param.name;
                         });

}  // namespace
