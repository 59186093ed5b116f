// F1 asks the help engine for the dialog that holds the focus.
#include <QApplication>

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

    // F1, and the stand-in engine's answer naming the file, owned by the dialog
    // that was active.
    void PressF1(const QWidget& active) {
        const bool answered =
            OnNextModal([] { Key(Qt::Key_F1); },
                        [&](QWidget& box) {
                            EXPECT_EQ(Describe(box), AppName() + " | 找不到帮助文件“" + HelpFile() +
                                                         "”。 | exclamation | 确定");
                            EXPECT_EQ(box.parentWidget(), &active);
                            Key(Qt::Key_Return);
                        });
        EXPECT_TRUE(answered);
    }

    static std::string HelpFile() {
        return std::filesystem::read_symlink("/proc/self/exe").string() + ".HLP";
    }
};

TEST_F(HelpTest, F1InTheMainDialogAsksForContext0x20066) {
    Run([&](QWidget& dialog) { PressF1(dialog); });
    EXPECT_EQ(g_requests, (std::vector<HelpRequest>{{HelpFile(), HELP_CONTEXT, 0x20066}}));
}

TEST_F(HelpTest, F1InTheAboutBoxAsksForContext0x20064) {
    Run([&](QWidget&) {
        EXPECT_TRUE(OnNextModal([&] { m_dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX); },
                                [&](QWidget& about) { PressF1(about); }));
    });
    EXPECT_EQ(g_requests, (std::vector<HelpRequest>{{HelpFile(), HELP_CONTEXT, 0x20064}}));
}

// The box is modal to the dialog below it, which is why nothing else may open
// beside it: F1 in the box, or the help command reaching the main window some
// other way, opens no second box, and the main dialog takes no input until the
// one box closes.
TEST_F(HelpTest, NoHelpWhileAMessageBoxIsOpen) {
    Run([&](QWidget& dialog) {
        EXPECT_TRUE(OnNextModal(
            [] { Key(Qt::Key_F1); },
            [&](QWidget& box) {
                EXPECT_EQ(box.parentWidget(), &dialog);
                EXPECT_EQ(QApplication::activeModalWidget(), &box);
                EXPECT_FALSE(OnNextModal([] { Key(Qt::Key_F1); }, [](QWidget&) {}));
                EXPECT_FALSE(OnNextModal([&] { m_dialog.SendMessage(WM_COMMAND, ID_HELP); },
                                         [](QWidget&) {}));
            }));
    });
    EXPECT_EQ(g_requests.size(), 1u);
}

TEST_F(HelpTest, F1WithAModifierIsNotHelp) {
    Run([&](QWidget&) {
        EXPECT_FALSE(OnNextModal([] { Key(Qt::Key_F1, Qt::ShiftModifier); }, [](QWidget&) {}));
    });
    EXPECT_TRUE(g_requests.empty());
}

}  // namespace
