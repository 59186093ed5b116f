// A box goes over the window that is active when it opens, whoever made it. Under
// Wine every system menu has Wine's own "关于 Wine" box; F1 there opened the help
// answer over the main dialog beside it, and closing the answer gave the main
// dialog its input back while the other box was still open above it.
#include <gtest/gtest.h>

#include "tests/win32/dialog_driver.h"

namespace {

// A window of the test's own, as Wine's box is one the program did not make: a
// top-level window over the main dialog, which it disables as a modal box does, and
// whose F1 goes on to its owner as every window's does.
class OtherWindow {
  public:
    explicit OtherWindow(HWND owner) : m_owner(owner) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kClass;
        RegisterClassW(&windowClass);
        m_window = CreateWindowExW(0, kClass, L"Other", WS_POPUP | WS_CAPTION | WS_VISIBLE, 0, 0,
                                   200, 100, owner, nullptr, windowClass.hInstance, nullptr);
        EnableWindow(owner, FALSE);
        SetForegroundWindow(m_window);
        SetActiveWindow(m_window);
        SetFocus(m_window);
    }
    ~OtherWindow() {
        EnableWindow(m_owner, TRUE);
        DestroyWindow(m_window);
    }
    OtherWindow(const OtherWindow&) = delete;
    OtherWindow& operator=(const OtherWindow&) = delete;

    HWND Handle() const { return m_window; }

  private:
    static constexpr const wchar_t* kClass = L"Quorlin.BoxOwnerTest";
    HWND m_owner;
    HWND m_window = nullptr;
};

TEST(BoxOwnerTest, ABoxOpenedOverAWindowThatIsNotTheProgramsGoesOverThatWindow) {
    ConverterDialogUnderTest dialog;
    RunMainDialog(dialog, [&](HWND main) {
        const OtherWindow other(main);
        ASSERT_EQ(GetActiveWindow(), other.Handle());
        HWND owner = nullptr;
        EXPECT_TRUE(OnNextModal([] { PressKey(VK_F1); },
                                [&](HWND box) { owner = GetWindow(box, GW_OWNER); }));
        EXPECT_EQ(owner, other.Handle());
        // Closing the box gives the input back to the window it went over, and the
        // main dialog stays disabled below that one.
        EXPECT_FALSE(IsWindowEnabled(main));
    });
}

}  // namespace
