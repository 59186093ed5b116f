// F1 asks the help engine for the dialog that holds the focus, in the help file
// named after the executable; there is none, and the program says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/command_ids.h"
#include "tests/win32/dialog_driver.h"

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

class HelpTest : public testing::Test {
  protected:
    HelpTest() {
        g_requests.clear();
        ObserveHelpRequests(Record);
    }
    ~HelpTest() override { ObserveHelpRequests(nullptr); }

    // F1 from the keyboard, and the answer that names the missing file, owned by
    // the dialog that was active.
    static void PressF1(HWND active) {
        std::string box;
        HWND owner = nullptr;
        EXPECT_TRUE(OnNextModal([] { PressKey(VK_F1); },
                                [&](HWND window) {
                                    box = Describe(window);
                                    owner = GetWindow(window, GW_OWNER);
                                }));
        EXPECT_EQ(box, AppName() + " | 找不到帮助文件“" + HelpFile() + "”。 | exclamation");
        EXPECT_EQ(owner, active);
    }

    static std::string HelpFile() {
        wchar_t path[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, path, MAX_PATH);
        std::wstring file(path);
        return Utf8(file.substr(0, file.find_last_of(L'.'))) + ".HLP";
    }

    ConverterDialogUnderTest m_dialog;
};

TEST_F(HelpTest, F1InTheMainDialogAsksForContext0x20066) {
    RunMainDialog(m_dialog, [&](HWND dialog) { PressF1(dialog); });
    EXPECT_EQ(g_requests, (std::vector<HelpRequest>{{HelpFile(), HELP_CONTEXT, 0x20066}}));
}

TEST_F(HelpTest, F1InTheAboutBoxAsksForContext0x20064) {
    RunMainDialog(m_dialog, [&](HWND dialog) {
        EXPECT_TRUE(OnNextModal([&] { SendMessageW(dialog, WM_SYSCOMMAND, IDM_ABOUTBOX, 0); },
                                [&](HWND about) { PressF1(about); }));
    });
    EXPECT_EQ(g_requests, (std::vector<HelpRequest>{{HelpFile(), HELP_CONTEXT, 0x20064}}));
}

// The box is modal to the dialog below it, which is why nothing else may open
// beside it: F1 in the box, or the help command reaching the main window some
// other way, opens no second box, and the main dialog stays disabled until
// the one box closes.
TEST_F(HelpTest, NoHelpWhileAMessageBoxIsOpen) {
    RunMainDialog(m_dialog, [&](HWND dialog) {
        EXPECT_TRUE(OnNextModal([] { PressKey(VK_F1); },
                                [&](HWND box) {
                                    EXPECT_EQ(GetWindow(box, GW_OWNER), dialog);
                                    EXPECT_FALSE(IsWindowEnabled(dialog));
                                    EXPECT_FALSE(OnNextModal([] { PressKey(VK_F1); }, [](HWND) {}));
                                    EXPECT_FALSE(OnNextModal(
                                        [&] { SendMessageW(dialog, WM_COMMAND, ID_HELP, 0); },
                                        [](HWND) {}));
                                }));
        EXPECT_TRUE(IsWindowEnabled(dialog));
    });
    EXPECT_EQ(g_requests.size(), 1u);
}

}  // namespace
