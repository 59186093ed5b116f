// F1 asks the help engine for the dialog that holds the focus.
#include <filesystem>
#include <string>
#include <vector>

#include "main_dialog_fixture.h"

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

    // F1, and the stand-in engine's answer naming the file.
    void PressF1() {
        const bool answered =
            OnNextModal([] { Key(Qt::Key_F1); },
                        [&](QWidget& box) {
                            EXPECT_EQ(Describe(box), AppName() + " | 找不到帮助文件“" + HelpFile() +
                                                         "”。 | exclamation | 确定");
                            Key(Qt::Key_Return);
                        });
        EXPECT_TRUE(answered);
    }

    static std::string HelpFile() {
        return std::filesystem::read_symlink("/proc/self/exe").string() + ".HLP";
    }
};

TEST_F(HelpTest, F1InTheMainDialogAsksForContext0x20066) {
    Run([&](QWidget&) { PressF1(); });
    EXPECT_EQ(g_requests, (std::vector<HelpRequest>{{HelpFile(), HELP_CONTEXT, 0x20066}}));
}

TEST_F(HelpTest, F1InTheAboutBoxAsksForContext0x20064) {
    Run([&](QWidget&) {
        EXPECT_TRUE(OnNextModal([&] { m_dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX); },
                                [&](QWidget&) { PressF1(); }));
    });
    EXPECT_EQ(g_requests, (std::vector<HelpRequest>{{HelpFile(), HELP_CONTEXT, 0x20064}}));
}

TEST_F(HelpTest, F1WithAModifierIsNotHelp) {
    Run([&](QWidget&) {
        EXPECT_FALSE(OnNextModal([] { Key(Qt::Key_F1, Qt::ShiftModifier); }, [](QWidget&) {}));
    });
    EXPECT_TRUE(g_requests.empty());
}

}  // namespace
