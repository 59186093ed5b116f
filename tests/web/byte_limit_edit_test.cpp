// The page's edit field: each way text comes in through the browser (its own
// editing, a paste, an input method's composition, undo from its menu) kept to the
// byte limit, with the refusal shown and EN_MAXTEXT told, and the bytes the program
// set kept where the user did not change them. The rules themselves are tests/rules/'s.
#include "platform/web/event_pump.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/backend_interface/window_system.h"
#include "platform/framework/framework.h"
#include "res/resource_ids.h"
#include "tests/app/driver.h"
#include "tests/app/main_dialog_fixture.h"
#include "tests/web/test_access.h"

namespace {

int g_refusals = 0;

// The converter's template, with a field of a small limit and an ear for EN_MAXTEXT.
class FieldDialog final : public CDialog {
  public:
    FieldDialog() : CDialog(IDD_CONVERTER_DIALOG) {}
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (HIWORD(wParam) == EN_MAXTEXT) {
            ++maxTextNotices;
        }
        return CDialog::OnCommand(wParam, lParam);
    }
    int maxTextNotices = 0;
};

class WebFieldTest : public testing::Test {
  protected:
    void SetUp() override {
        g_refusals = 0;
        m_previous = SetRefusalCue([] { ++g_refusals; });
    }
    void TearDown() override { SetRefusalCue(m_previous); }

    // Runs the dialog with the source field limited to `limit` bytes and focused.
    void Run(std::size_t limit, const std::function<void(driver::Shown&)>& script) {
        RunDialog(m_dialog, [&](driver::Shown& window) {
            ws::Send(Field(), EM_LIMITTEXT, limit, 0);
            driver::Focus(window, IDC_SOURCE);
            script(window);
        });
    }
    HWND Field() { return ws::DialogItem(m_dialog.m_hWnd, IDC_SOURCE); }
    void SetBytes(std::string_view bytes) { ws::SetText(Field(), bytes); }
    std::string Bytes() { return ws::Text(Field()); }

    FieldDialog m_dialog;
    RefusalCue m_previous = nullptr;
};

TEST_F(WebFieldTest, EachWayInIsKeptToTheLimit) {
    // What a field of 6 bytes holding "ab" keeps of each, whether it is refused, and
    // whether the limit did it.
    struct Case {
        const char* name;
        void (*enter)(const char* text);
        const char* text;
        const char* kept;
        bool refused;
        bool full;
    };
    const auto paste = [](const char* text) {
        driver::SetClipboard(text);
        driver::Press(driver::Key::V, driver::kControl);
    };
    const auto type = [](const char* text) { driver::Type(text); };
    const auto drop = [](const char* text) {
        qdt_browser_insert(text, "insertFromDrop");
        driver::Settle();
    };
    const auto commit = [](const char* text) { driver::Commit(text); };
    const Case cases[] = {
        {"typing", type, "cdefg", "abcdef", true, true},
        {"typing a character GBK lacks", type, "c\u0E01d", "abcd", true, false},
        {"paste cut at the limit", paste, "xxxxxxxx", "abxxxx", true, true},
        {"paste of Chinese, never half a character", paste, "中文中", "ab中文", true, true},
        {"paste ends at the first line break", paste, "c\nd", "abc", false, false},
        {"paste with Hangul and an emoji", paste, "c\uD55C\U0001F600d", "abcd", true, false},
        {"the browser's own insertion (a drop)", drop, "xyzxyz", "abxyzx", true, true},
        {"an input method's commit", commit, "中文中", "ab中文", true, true},
        {"what fits goes in quietly", paste, "cd", "abcd", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run(6, [&](driver::Shown& window) {
            SetBytes("ab");
            driver::Select(window, IDC_SOURCE, 2, 2);
            g_refusals = 0;
            m_dialog.maxTextNotices = 0;
            c.enter(c.text);
            EXPECT_EQ(driver::ItemText(window, IDC_SOURCE), c.kept);
            EXPECT_EQ(g_refusals, c.refused ? 1 : 0);
            EXPECT_EQ(m_dialog.maxTextNotices, c.full ? 1 : 0);
        });
    }
}

TEST_F(WebFieldTest, ACompositionCountsOnlyOnceItCommits) {
    Run(4, [&](driver::Shown& window) {
        qdt_compose("zhongwenzi");
        driver::Settle();
        // The input method's own text, whatever its length, is the input method's.
        EXPECT_EQ(driver::ItemText(window, IDC_SOURCE), "zhongwenzi");
        EXPECT_EQ(g_refusals, 0);
        qdt_end_composition();
        driver::PumpUntil([] { return g_refusals > 0; });
        EXPECT_EQ(driver::ItemText(window, IDC_SOURCE), "zhon");
        EXPECT_EQ(m_dialog.maxTextNotices, 1);
    });
}

// A composition whose end the page never hears (a box came up over its field) leaves
// no state behind: once the field has the focus again, what is typed reaches it.
TEST_F(WebFieldTest, ACompositionLeftOpenUnderABoxNeverSilencesTheField) {
    Run(30, [&](driver::Shown& window) {
        driver::Focus(window, IDC_SOURCE);
        qdt_compose("a");
        driver::OnNextModal([&] { m_dialog.MessageBox("box", "title", MB_OK); },
                            [](driver::Shown&) { driver::Press(driver::Key::Return); });
        driver::Focus(window, IDC_SOURCE);
        driver::Select(window, IDC_SOURCE, 0, 1);
        driver::Type("xy");
        EXPECT_EQ(Bytes(), "xy");
    });
}

TEST_F(WebFieldTest, BytesThatAreNotGbkSurviveAnEditElsewhere) {
    Run(30, [&](driver::Shown& window) {
        SetBytes(
            "\x81\xFF"
            "A");
        driver::Select(window, IDC_SOURCE, 3, 3);
        driver::Type("x");
        EXPECT_EQ(Bytes(),
                  "\x81\xFF"
                  "Ax");
        driver::Press(driver::Key::Backspace);
        EXPECT_EQ(Bytes(),
                  "\x81\xFF"
                  "A");
    });
}

TEST_F(WebFieldTest, UndoAndRedoBringBackTheBytesWhicheverWayTheyCome) {
    Run(30, [&](driver::Shown& window) {
        SetBytes("\x81\xFF");
        driver::Select(window, IDC_SOURCE, 2, 2);
        driver::SetClipboard("abc");
        driver::Press(driver::Key::V, driver::kControl);
        EXPECT_EQ(Bytes(),
                  "\x81\xFF"
                  "abc");
        driver::Press(driver::Key::A, driver::kControl);
        driver::Press(driver::Key::Backspace);
        EXPECT_EQ(Bytes(), "");
        // Ctrl+Z, then the browser's own menu's Undo and Redo.
        driver::PressKey("z", "KeyZ", driver::kControl);
        EXPECT_EQ(Bytes(),
                  "\x81\xFF"
                  "abc");
        qdt_context_undo(0);
        driver::PumpUntil([&] { return Bytes() == "\x81\xFF"; });
        EXPECT_EQ(Bytes(), "\x81\xFF");
        qdt_context_undo(1);
        driver::PumpUntil([&] { return Bytes() != "\x81\xFF"; });
        EXPECT_EQ(Bytes(),
                  "\x81\xFF"
                  "abc");
    });
}

// A typed run is one step of undo; a character that comes another way (a drop, a
// spelling fix) is a step of its own, even between two typed ones.
TEST_F(WebFieldTest, OnlyTypedCharactersRunTogetherInOneStepOfUndo) {
    Run(30, [&](driver::Shown& window) {
        driver::Type("ab");
        qdt_browser_insert("c", "insertFromDrop");
        driver::Settle();
        driver::Type("d");
        EXPECT_EQ(driver::ItemText(window, IDC_SOURCE), "abcd");
        const char* const steps[] = {"abc", "ab", ""};
        for (const char* step : steps) {
            driver::PressKey("z", "KeyZ", driver::kControl);
            EXPECT_EQ(driver::ItemText(window, IDC_SOURCE), step);
        }
    });
}

}  // namespace
