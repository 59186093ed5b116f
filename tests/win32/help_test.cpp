// F1 asks the help engine for the dialog that holds the focus, in the help file
// named after the executable; there is none, and the program says so.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/converter_dialog.h"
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
        SetHelpRequestObserver(Record);
    }
    ~HelpTest() override { SetHelpRequestObserver(nullptr); }

    // F1 from the keyboard, and the answer that names the missing file.
    static void PressF1() {
        std::string box;
        EXPECT_TRUE(
            OnNextModal([] { PressKey(VK_F1); }, [&](HWND window) { box = Describe(window); }));
        EXPECT_EQ(box, AppName() + " | 找不到帮助文件“" + HelpFile() + "”。 | exclamation");
    }

    static std::string HelpFile() {
        wchar_t path[MAX_PATH] = {};
        GetModuleFileNameW(nullptr, path, MAX_PATH);
        std::wstring file(path);
        return Utf8(file.substr(0, file.find_last_of(L'.'))) + ".HLP";
    }

    CConverterDlg m_dialog;
};

TEST_F(HelpTest, F1InTheMainDialogAsksForContext0x20066) {
    RunMainDialog(m_dialog, [&](HWND) { PressF1(); });
    EXPECT_EQ(g_requests, (std::vector<HelpRequest>{{HelpFile(), HELP_CONTEXT, 0x20066}}));
}

TEST_F(HelpTest, F1InTheAboutBoxAsksForContext0x20064) {
    RunMainDialog(m_dialog, [&](HWND dialog) {
        EXPECT_TRUE(OnNextModal([&] { SendMessageW(dialog, WM_SYSCOMMAND, IDM_ABOUTBOX, 0); },
                                [&](HWND) { PressF1(); }));
    });
    EXPECT_EQ(g_requests, (std::vector<HelpRequest>{{HelpFile(), HELP_CONTEXT, 0x20064}}));
}

}  // namespace
