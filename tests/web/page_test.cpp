// What the page is beyond the dialogs' behaviour: its title, its texts as text and
// never as markup, its icon, its address that is no input, its keys kept from the browser,
// its system menu, the line it leaves when the program ends, and nothing stored.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/about_dialog.h"
#include "app/converter_dialog.h"
#include "platform/backend_interface/window_system.h"
#include "platform/framework/framework.h"
#include "platform/generic/toolkit.h"
#include "platform/generic/toolkit_events.h"
#include "platform/generic/window_record.h"
#include "platform/web/peers.h"
#include "res/icons.h"
#include "res/resource_ids.h"
#include "tests/app/driver.h"
#include "tests/app/main_dialog_fixture.h"
#include "tests/res/icon_pixels.h"
#include "tests/web/test_access.h"

namespace {

TEST(PageTest, TheDocumentsTitleIsTheMainDialogsAndTextsAreNeverMarkup) {
    CDialog dialog(IDD_CONVERTER_DIALOG);
    RunDialog(dialog, [&](driver::Shown& window) {
        EXPECT_EQ(driver::PageText("title"), "16进制与字符串的转化");
        dialog.SetWindowText("<b>x</b>&amp;");
        EXPECT_EQ(driver::PageText("title"), "<b>x</b>&amp;");
        EXPECT_EQ(driver::Caption(window), "<b>x</b>&amp;");
        EXPECT_EQ(qdt_count(".qd-window b"), 0);
        ws::SetText(ws::DialogItem(dialog.m_hWnd, IDC_SOURCE), "<i>y</i>");
        EXPECT_EQ(driver::ItemText(window, IDC_SOURCE), "<i>y</i>");
    });
}

// The icon resource's pixels, as qdt_title_icon_pixels writes them, decoded by the
// tests' own reader of the XPM rather than the one the page's icon comes from.
std::string IconResourcePixels() {
    int width = 0;
    int height = 0;
    const IconPixels pixels = XpmPixels(FindIconXpm(IDR_MAINFRAME), &width, &height);
    if (pixels.empty()) {
        return "(not read)";
    }
    std::string text = std::to_string(width) + "x" + std::to_string(height) + ":";
    for (const std::optional<std::uint32_t>& rgb : pixels) {
        char rgba[9];
        std::snprintf(rgba, sizeof rgba, "%06x%02x", rgb ? static_cast<unsigned>(*rgb) : 0u,
                      rgb ? 0xFFu : 0u);
        text += rgba;
    }
    return text;
}

TEST(PageTest, TheTitleBarShowsTheIconResourcePixelForPixel) {
    CConverterDlg dialog;
    RunDialog(dialog, [&](driver::Shown&) {
        int read = -1;
        EXPECT_TRUE(driver::PumpUntil([&] { return (read = qdt_title_icon_pixels()) >= 0; }));
        ASSERT_EQ(read, 1) << driver::LastPageText();
        EXPECT_EQ(driver::LastPageText(), IconResourcePixels());
    });
}

// A dialog given an icon shows it before its title; the About box, a modal-frame dialog
// given none, starts its title at the edge as a box does, with no gap for an icon.
TEST(PageTest, OnlyAWindowGivenAnIconHasOneBeforeItsTitle) {
    int withIcon = -1;
    int about = -1;
    CConverterDlg dialog;
    RunDialog(dialog, [&](driver::Shown&) { withIcon = qdt_title_inset(); });
    CAboutDlg aboutBox;
    RunDialog(aboutBox, [&](driver::Shown&) { about = qdt_title_inset(); });
    EXPECT_GE(withIcon, 16 + 4);
    EXPECT_LE(about, 8);
    EXPECT_GE(about, 0);
}

// An <input> cannot hold a line break: the field shows a mark for each, and what the
// browser copies or cuts has the line break again.
TEST(PageTest, AFieldShowsALineBreakAsAMarkAndCopiesItAsItself) {
    CDialog dialog(IDD_CONVERTER_DIALOG);
    RunDialog(dialog, [&](driver::Shown& window) {
        const HWND field = ws::DialogItem(dialog.m_hWnd, IDC_SOURCE);
        const int element = HandleOf(field->Peer());
        ws::SetText(field, "A\nB\rC");
        qdt_field_value(element);
        EXPECT_EQ(driver::LastPageText(), "A\u240AB\u240DC");
        driver::Focus(window, IDC_SOURCE);
        driver::Select(window, IDC_SOURCE, 0, 4);
        qdt_copy_selection(element, 0);
        EXPECT_EQ(driver::LastPageText(), "A\nB\r");
        qdt_copy_selection(element, 1);
        EXPECT_EQ(driver::LastPageText(), "A\nB\r");
        driver::Settle();
        EXPECT_EQ(ws::Text(field), "C");
    });
}

// A click on the dialog under a box leaves the box with the keys and asks for an answer:
// the box's title bar flashes. A control of the window on top whose focus goes to nothing
// takes it back.
TEST(PageTest, AClickUnderABoxFlashesTheBoxAndTheFocusNeverGoesToNothing) {
    CDialog dialog(IDD_CONVERTER_DIALOG);
    RunDialog(dialog, [&](driver::Shown& window) {
        const HWND main = dialog.m_hWnd;
        bool seen = false;
        driver::OnNextModal([&] { dialog.MessageBox("box", "title", MB_OK); },
                            [&](driver::Shown& box) {
                                seen = true;
                                EXPECT_EQ(qdt_count(".qd-window.qd-attention"), 0);
                                toolkit::BlockedWindowClicked(main->Peer());
                                EXPECT_EQ(qdt_count(".qd-window.qd-attention"), 1);
                                EXPECT_EQ(qdt_count(".qd-window.qd-attention[role=alertdialog]"),
                                          1);
                                driver::Press(driver::Key::Return);
                                (void)box;
                            });
        EXPECT_TRUE(seen);
        driver::Focus(window, IDC_SOURCE);
        qdt_blur_focus();
        driver::Settle();
        EXPECT_EQ(driver::FocusedItem(window), IDC_SOURCE);
    });
}

// What a reader is told: the About box's texts as it opens, the title bar's button that
// opens the window menu and the menu by their name, and an entry's shortcut as its own.
TEST(PageTest, AReaderHearsTheAboutBoxsTextsAndTheWindowMenusNames) {
    CAboutDlg about;
    RunDialog(about, [&](driver::Shown&) {
        qdt_description();
        EXPECT_EQ(driver::LastPageText(),
                  "Quorlin 1.0 版 版权所有 (C) 2026 Quorlin\n十六进制与字符串转换工具");
        // As the browser gives it to a reader.
        const std::string tree = driver::DevTools("Accessibility.getFullAXTree", "{}");
        EXPECT_NE(tree.find(R"("description":{"type":"computedString","value":"Quorlin 1.0 版)"),
                  std::string::npos);
    });
    CConverterDlg dialog;
    RunDialog(dialog, [&](driver::Shown&) {
        qdt_description();
        EXPECT_EQ(driver::LastPageText(), "");
        // The title bar's icon is a button a reader names.
        const std::string tree = driver::DevTools("Accessibility.getFullAXTree", "{}");
        EXPECT_NE(tree.find(R"("name":{"type":"computedString","value":"窗口菜单")"),
                  std::string::npos);
        bool seen = false;
        driver::PressKeyThen("F10", "F10", driver::kShift, [&] {
            seen = true;
            EXPECT_EQ(qdt_count(".qd-menu[role=menu][aria-label=窗口菜单]"), 1);
            EXPECT_EQ(qdt_count(".qd-menu [role=menuitem][aria-keyshortcuts=\"Alt+F4\"]"), 1);
            EXPECT_EQ(qdt_count(".qd-menu .qd-menu-keys:not([aria-hidden=true])"), 0);
            driver::PressKey("Escape", "Escape", 0);
        });
        EXPECT_TRUE(driver::PumpUntil([&] { return seen && qdt_count(".qd-menu") == 0; }));
    });
}

void Touch(const char* type, const std::vector<std::pair<int, int>>& points) {
    std::string list;
    for (const auto& [x, y] : points) {
        list += (list.empty() ? "" : ",") + std::string("{\"x\":") + std::to_string(x) +
                ",\"y\":" + std::to_string(y) + "}";
    }
    driver::DevTools("Input.dispatchTouchEvent",
                     std::string("{\"type\":\"") + type + "\",\"touchPoints\":[" + list + "]}");
    // The program moves the window by what the touch queued.
    driver::Settle();
}

// A finger on the title bar moves the window, the page does not pan; a move the browser
// cancels ends there, so that the next touch elsewhere moves nothing; and however far it
// goes, a part of the title bar stays on the page.
TEST(PageTest, AFingerMovesTheWindowByItsTitleBarAndACancelledMoveEnds) {
    CDialog dialog(IDD_CONVERTER_DIALOG);
    RunDialog(dialog, [&](driver::Shown&) {
        driver::DevTools("Emulation.setTouchEmulationEnabled",
                         R"({"enabled":true,"maxTouchPoints":1})");
        const std::vector<int> bar = driver::Rect(".qd-window .qd-title");
        const std::vector<int> start = driver::Rect(".qd-window");
        const int x = bar[0] + 20;
        const int y = bar[1] + bar[3] / 2;
        Touch("touchStart", {{x, y}});
        Touch("touchMove", {{x + 60, y + 20}});
        Touch("touchMove", {{x + 120, y + 40}});
        Touch("touchEnd", {});
        std::vector<int> moved = driver::Rect(".qd-window");
        EXPECT_EQ(moved[0] - start[0], 120);
        EXPECT_EQ(moved[1] - start[1], 40);

        Touch("touchStart", {{x + 120, y + 40}});
        Touch("touchMove", {{x + 100, y + 40}});
        Touch("touchCancel", {});
        moved = driver::Rect(".qd-window");
        Touch("touchStart", {{5, 5}});
        Touch("touchMove", {{200, 300}});
        Touch("touchEnd", {});
        EXPECT_EQ(driver::Rect(".qd-window"), moved);

        const std::vector<int> title = driver::Rect(".qd-window .qd-title");
        Touch("touchStart", {{title[0] + 5, title[1] + 5}});
        Touch("touchMove", {{title[0] - 3000, title[1] - 3000}});
        Touch("touchEnd", {});
        const std::vector<int> far = driver::Rect(".qd-window");
        EXPECT_GE(far[0] + far[2], 90);
        EXPECT_GE(far[1], 0);
        driver::DevTools("Emulation.setTouchEmulationEnabled", R"({"enabled":false})");
    });
}

// A tap goes where a click goes: into a field, which takes the focus, on a check box's
// caption, which checks it, and on the title bar's icon, which opens the window menu.
TEST(PageTest, ATapOnAFieldOrACheckBoxIsAClick) {
    // The program's own dialog, which gives its title bar the icon.
    CConverterDlg dialog;
    RunDialog(dialog, [&](driver::Shown& window) {
        driver::DevTools("Emulation.setTouchEmulationEnabled",
                         R"({"enabled":true,"maxTouchPoints":1})");
        const auto tap = [](int id) {
            const std::string selector = "[data-qd-tap=\"" + std::to_string(id) + "\"]";
            const std::vector<int> r = driver::Rect(selector.c_str());
            Touch("touchStart", {{r[0] + r[2] / 2, r[1] + r[3] / 2}});
            Touch("touchEnd", {});
            driver::Settle();
        };
        for (const int id : {IDC_SOURCE, IDC_ENCODED, IDC_PERCENT_PREFIX}) {
            qdt_mark_for_tap(HandleOf(ws::DialogItem(dialog.m_hWnd, id)->Peer()), id);
        }
        tap(IDC_ENCODED);
        EXPECT_EQ(driver::FocusedItem(window), IDC_ENCODED);
        tap(IDC_SOURCE);
        EXPECT_EQ(driver::FocusedItem(window), IDC_SOURCE);
        EXPECT_FALSE(driver::IsChecked(window, IDC_PERCENT_PREFIX));
        tap(IDC_PERCENT_PREFIX);
        EXPECT_TRUE(driver::IsChecked(window, IDC_PERCENT_PREFIX));

        // The title bar's icon is the window menu's button: a tap opens the menu.
        bool opened = false;
        driver::RunSoon([&] {
            opened = qdt_count(".qd-menu [role=menuitem]") > 0;
            driver::PressKey("Escape", "Escape", 0);
        });
        qdt_queue_after_next("menuAsked");
        const std::vector<int> icon = driver::Rect(".qd-window .qd-titleicon");
        Touch("touchStart", {{icon[0] + icon[2] / 2, icon[1] + icon[3] / 2}});
        Touch("touchEnd", {});
        EXPECT_TRUE(driver::PumpUntil([&] { return opened && qdt_count(".qd-menu") == 0; }));
        driver::DevTools("Emulation.setTouchEmulationEnabled", R"({"enabled":false})");
    });
}

// A style the first element the selector finds is drawn with.
std::string StyleOf(const char* selector, const char* property) {
    qdt_style(selector, property);
    return driver::LastPageText();
}

// Forced colours (a high-contrast theme), emulated while it lives.
struct ForcedColours {
    ForcedColours() {
        driver::DevTools("Emulation.setEmulatedMedia",
                         R"({"features":[{"name":"forced-colors","value":"active"}]})");
    }
    ~ForcedColours() { driver::DevTools("Emulation.setEmulatedMedia", R"({"features":[]})"); }
    ForcedColours(const ForcedColours&) = delete;
    ForcedColours& operator=(const ForcedColours&) = delete;
};

// In forced colours the menu's highlighted entry is drawn in the system's highlight,
// and so stands out from the others.
TEST(PageTest, InForcedColoursTheMenusHighlightedEntryStandsOut) {
    CDialog dialog(IDD_CONVERTER_DIALOG);
    RunDialog(dialog, [&](driver::Shown&) {
        const ForcedColours forced;
        bool seen = false;
        driver::PressKeyThen("F10", "F10", driver::kShift, [&] {
            seen = true;
            // The browser replaces every colour that is not kept from forced colours.
            EXPECT_EQ(StyleOf(".qd-menu [role=menuitem]:focus", "forced-color-adjust"), "none");
            EXPECT_NE(StyleOf(".qd-menu [role=menuitem]:focus", "background-color"),
                      StyleOf(".qd-menu [role=menuitem]:not(:focus)", "background-color"));
            driver::PressKey("Escape", "Escape", 0);
        });
        EXPECT_TRUE(driver::PumpUntil([&] { return seen && qdt_count(".qd-menu") == 0; }));
    });
}

// In forced colours the active window's title bar is drawn in the system's highlight,
// and the one under a box is not.
TEST(PageTest, InForcedColoursTheActiveTitleBarStandsOut) {
    CDialog dialog(IDD_CONVERTER_DIALOG);
    RunDialog(dialog, [&](driver::Shown&) {
        const ForcedColours forced;
        bool seen = false;
        driver::OnNextModal(
            [&] { dialog.MessageBox("text", "title", MB_OK); },
            [&](driver::Shown&) {
                seen = true;
                EXPECT_NE(StyleOf(".qd-window:not([inert]) .qd-titlebar", "background-color"),
                          StyleOf(".qd-window[inert] .qd-titlebar", "background-color"));
                driver::Press(driver::Key::Return);
            });
        EXPECT_TRUE(seen);
    });
}

// A refused character is heard, and a reader is told why, once: the field is full, or
// GBK has no such character; an allowed key says nothing.
TEST(PageTest, ARefusedCharacterBeepsAndAReaderIsToldWhy) {
    CConverterDlg dialog;
    RunDialog(dialog, [&](driver::Shown& window) {
        driver::Focus(window, IDC_SOURCE);
        driver::Type("abc");
        EXPECT_EQ(driver::PageText("#qd-status"), "(none)");
        const int before = qdt_beeps();
        driver::Type("\u0E01");
        EXPECT_EQ(qdt_beeps(), before + 1);
        EXPECT_EQ(driver::PageText("#qd-status"), "GBK 中没有这个字符。");
        driver::Type(std::string(30, 'x'));
        EXPECT_EQ(driver::PageText("#qd-status"), "已达到此框的长度上限。");
        EXPECT_EQ(qdt_count("[role=status][aria-live=polite]#qd-status"), 1);
    });
}

// A page narrower than the window, as a zoom or a phone makes it: the window comes back
// onto the page, its top left corner first, and the focus stays in view at every Tab.
TEST(PageTest, OnANarrowPageTheWindowStaysOnItAndTheFocusInView) {
    CConverterDlg dialog;
    RunDialog(dialog, [&](driver::Shown&) {
        driver::DevTools("Emulation.setDeviceMetricsOverride",
                         R"({"width":400,"height":600,"deviceScaleFactor":1,"mobile":false})");
        toolkit::Peer* const window = dialog.m_hWnd->Peer();
        EXPECT_TRUE(driver::PumpUntil([&] { return toolkit::Frame(window).left == 0; }));
        EXPECT_GE(toolkit::Frame(window).top, 0);
        for (int stop = 0; stop < 7; ++stop) {
            driver::PressKey("Tab", "Tab", 0);
            driver::Settle();
            // In what the page shows; a control wider than that shows its start.
            const std::vector<int> focus = driver::Rect(":focus");
            EXPECT_GE(focus[0], 0) << "stop " << stop;
            EXPECT_LE(focus[0] + std::min(focus[2], 400), 400) << "stop " << stop;
            EXPECT_GE(focus[1], 0) << "stop " << stop;
            EXPECT_LE(focus[1] + focus[3], 600) << "stop " << stop;
        }
        driver::DevTools("Emulation.clearDeviceMetricsOverride", "{}");
    });
}

// The system menu's 移动 moves the window from the keyboard: the arrows move it, Enter
// leaves it there and Escape puts it back.
TEST(PageTest, MoveFromTheSystemMenuMovesTheWindowByTheArrowKeys) {
    CDialog dialog(IDD_CONVERTER_DIALOG);
    RunDialog(dialog, [&](driver::Shown&) {
        toolkit::Peer* const window = dialog.m_hWnd->Peer();
        const auto moveBy = [&](const char* key, int times, const char* end) {
            driver::PressKeyThen("F10", "F10", driver::kShift,
                                 [] { EXPECT_EQ(qdt_choose_menu_entry("移动"), 1); });
            driver::Settle();
            for (int i = 0; i < times; ++i) {
                driver::PressKey(key, key, 0);
            }
            driver::PressKey(end, end, 0);
            driver::Settle();
        };
        const ws::Rect start = toolkit::Frame(window);
        moveBy("ArrowRight", 2, "Enter");
        const ws::Rect moved = toolkit::Frame(window);
        EXPECT_EQ(moved.left - start.left, 16);
        EXPECT_EQ(moved.top, start.top);
        moveBy("ArrowDown", 3, "Escape");
        EXPECT_EQ(toolkit::Frame(window).top, moved.top);
        EXPECT_EQ(toolkit::Frame(window).left, moved.left);
        EXPECT_EQ(qdt_count(".qd-moving"), 0);
    });
}

// An on-screen keyboard sends no key presses, only its text and its compositions: they
// go through the field's byte limit and its filter as typing does.
TEST(PageTest, AnOnScreenKeyboardsTextKeepsTheLimitAndTheFilter) {
    CConverterDlg dialog;
    RunDialog(dialog, [&](driver::Shown& window) {
        const HWND source = ws::DialogItem(dialog.m_hWnd, IDC_SOURCE);
        driver::Focus(window, IDC_SOURCE);
        driver::DevTools("Input.insertText", R"({"text":"ab\u0e01c"})");
        driver::Settle();
        EXPECT_EQ(ws::Text(source), "abc");
        driver::DevTools(
            "Input.imeSetComposition",
            R"({"text":"zhongwenzhongwenzhongwenzhongwenzhongwen","selectionStart":40,"selectionEnd":40})");
        driver::Settle();
        // What the input method composes is its own until it commits.
        EXPECT_EQ(ws::Text(source), "abc");
        driver::DevTools("Input.insertText", R"({"text":"中文中文中文中文中文中文中文中文中文"})");
        driver::Settle();
        // 30 bytes: "abc" and 13 Chinese characters, never half of one.
        std::string expected = "abc";
        for (int i = 0; i < 6; ++i) {
            expected += "\xD6\xD0\xCE\xC4";
        }
        EXPECT_EQ(ws::Text(source), expected + "\xD6\xD0");
    });
}

// Every stop shows its focus by a line at least 2 px wide, and a check box's line stays
// clear of its caption.
TEST(PageTest, TheFocusShowsByALineTwoPixelsWideApartFromTheCaption) {
    const auto pixels = [](const char* selector, const char* property) {
        return std::atof(StyleOf(selector, property).c_str());
    };
    CConverterDlg dialog;
    RunDialog(dialog, [&](driver::Shown&) {
        // Each stop as a real Tab reaches it: the browser shows the focus after a key
        // of the user's, whatever the pointer did before.
        for (int stop = 0; stop < 7; ++stop) {
            for (const char* type : {"rawKeyDown", "keyUp"}) {
                driver::DevTools("Input.dispatchKeyEvent",
                                 std::string(R"({"type":")") + type +
                                     R"(","key":"Tab","code":"Tab","windowsVirtualKeyCode":9})");
            }
            driver::Settle();
            EXPECT_EQ(qdt_count(":focus-visible"), 1) << "stop " << stop;
            EXPECT_NE(StyleOf(":focus", "outline-style"), "none") << "stop " << stop;
            EXPECT_GE(pixels(":focus", "outline-width"), 2.0) << "stop " << stop;
            if (qdt_count(".qd-checkbox input:focus") == 1) {
                EXPECT_LE(pixels(":focus", "outline-offset") + pixels(":focus", "outline-width"),
                          pixels(".qd-checkbox:focus-within", "column-gap"))
                    << "stop " << stop;
            }
        }
    });
}

// Down to 320 CSS px every control of every window shows without scrolling sideways:
// the dialogs lay their controls out in reading order, a box wraps its text.
TEST(PageTest, At320PixelsEveryControlShowsWithoutScrollingSideways) {
    driver::DevTools("Emulation.setDeviceMetricsOverride",
                     R"({"width":320,"height":640,"deviceScaleFactor":1,"mobile":false})");
    CConverterDlg dialog;
    RunDialog(dialog, [&](driver::Shown&) {
        EXPECT_EQ(qdt_overflow_right(), 0);
        bool seen = false;
        driver::OnNextModal([&] { dialog.SendMessage(WM_SYSCOMMAND, IDM_ABOUTBOX); },
                            [&](driver::Shown&) {
                                seen = true;
                                EXPECT_EQ(qdt_overflow_right(), 0);
                                driver::Press(driver::Key::Escape);
                            });
        EXPECT_TRUE(seen);
        seen = false;
        driver::OnNextModal(
            [&] { dialog.MessageBox(std::string(60, 'W').c_str(), "title", MB_OK); },
            [&](driver::Shown&) {
                seen = true;
                EXPECT_EQ(qdt_overflow_right(), 0);
                driver::Press(driver::Key::Return);
            });
        EXPECT_TRUE(seen);
    });
    driver::DevTools("Emulation.clearDeviceMetricsOverride", "{}");
    // Where the dialog fits, it is as its template has it.
    CConverterDlg wide;
    RunDialog(wide, [&](driver::Shown&) { EXPECT_EQ(qdt_count(".qd-reflow"), 0); });
}

TEST(PageTest, TheAddressQueryAndFragmentAreNoInput) {
    // The runner passes the test's arguments in the fragment: the program's path is the
    // page's file alone.
    const std::string path = ws::ExecutablePath();
    EXPECT_EQ(path.substr(path.size() - 5), ".html") << path;
    EXPECT_EQ(path.find('#'), std::string::npos) << path;
    EXPECT_EQ(path.find('?'), std::string::npos) << path;
}

TEST(PageTest, TheBrowsersOwnKeysAreKeptFromIt) {
    CDialog dialog(IDD_CONVERTER_DIALOG);
    RunDialog(dialog, [&](driver::Shown& window) {
        driver::Focus(window, IDC_SOURCE);
        // F1 is the framework's help, never the browser's; Tab the dialog's; Enter and
        // Escape the dialog manager's.
        struct Case {
            const char* key;
            const char* code;
            unsigned modifiers;
            bool kept;
        };
        const Case cases[] = {
            {"F1", "F1", 0, true},
            {"Tab", "Tab", 0, true},
            {"Tab", "Tab", driver::kShift, true},
            {"a", "KeyA", 0, false},
            {"z", "KeyZ", driver::kControl, true},
            {"c", "KeyC", driver::kControl, false},
        };
        for (const Case& c : cases) {
            bool kept = false;
            // What the key opens (F1's box) is closed again inside its own loop.
            driver::OnNextModal([&] { kept = qdt_key_prevented(c.key, c.code, c.modifiers) != 0; },
                                [](driver::Shown&) {});
            EXPECT_EQ(kept, c.kept) << c.key << " with " << c.modifiers;
            driver::Focus(window, IDC_SOURCE);
        }
    });
}

TEST(PageTest, TheSystemMenuOpensFromTheKeyboardWithItsEntries) {
    CDialog dialog(IDD_CONVERTER_DIALOG);
    RunDialog(dialog, [&](driver::Shown&) {
        bool seen = false;
        driver::PressKeyThen(" ", "Space", driver::kAlt, [&] {
            seen = true;
            EXPECT_EQ(qdt_count(".qd-menu [role=menuitem]"), 2);
            EXPECT_EQ(driver::PageText(".qd-menu [role=menuitem]"), "移动(M)");
            EXPECT_EQ(driver::PageText(".qd-menu [role=menuitem] u"), "M");
            EXPECT_EQ(driver::PageText(".qd-menu [role=menuitem] + [role=menuitem] .qd-menu-keys"),
                      "Alt+F4");
            driver::PressKey("Escape", "Escape", 0);
        });
        EXPECT_TRUE(driver::PumpUntil([&] { return seen && qdt_count(".qd-menu") == 0; }));
    });
}

// Every way the README names opens the menu at one place, below the title bar at the
// window's left, where the client area starts; its keys are the program's.
TEST(PageTest, EveryRouteOpensTheSystemMenuBelowTheTitleBarAndItsKeysMoveRoundIt) {
    struct Route {
        const char* name;
        const char* key;
        const char* code;
        unsigned modifiers;
    };
    const Route routes[] = {
        {"Alt+Space", " ", "Space", driver::kAlt},
        {"Shift+F10 on a button", "F10", "F10", driver::kShift},
        {"the Menu key on a button", "ContextMenu", "ContextMenu", 0},
        {"the title bar's icon", nullptr, nullptr, 0},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        CDialog dialog(IDD_CONVERTER_DIALOG);
        RunDialog(dialog, [&](driver::Shown& window) {
            driver::Focus(window, IDC_CONVERT);
            bool seen = false;
            const auto inside = [&] {
                seen = true;
                ASSERT_EQ(qdt_count(".qd-menu"), 1);
                EXPECT_EQ(qdt_menu_at_client_origin(), 1);
                EXPECT_EQ(driver::PageText(".qd-menu [role=menuitem]:focus"), "移动(M)");
                driver::PressKey("ArrowDown", "ArrowDown", 0);
                EXPECT_EQ(driver::PageText(".qd-menu [role=menuitem]:focus"), "关闭(C)Alt+F4");
                driver::PressKey("ArrowDown", "ArrowDown", 0);
                EXPECT_EQ(driver::PageText(".qd-menu [role=menuitem]:focus"), "移动(M)");
                driver::PressKey("Escape", "Escape", 0);
            };
            if (route.key != nullptr) {
                driver::PressKeyThen(route.key, route.code, route.modifiers, inside);
            } else {
                qdt_press_title_icon();
                driver::RunSoon(inside);
                driver::Settle();
            }
            EXPECT_TRUE(driver::PumpUntil([&] { return seen && qdt_count(".qd-menu") == 0; }));
            EXPECT_TRUE(driver::IsVisible(window));
        });
    }
}

TEST(PageTest, ALetterOfTheSystemMenuChoosesItsEntry) {
    CDialog dialog(IDD_CONVERTER_DIALOG);
    const INT_PTR result = RunDialog(dialog, [&](driver::Shown& window) {
        driver::PressKeyThen(" ", "Space", driver::kAlt, [] { driver::PressKey("c", "KeyC", 0); });
        EXPECT_TRUE(driver::PumpUntil([&] { return !driver::IsVisible(window); }));
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST(PageTest, TheEndOfTheProgramLeavesOneLineWithAWayToStartAgain) {
    EXPECT_EQ(qdt_count("#ended"), 0);
    ws::EndApplicationRun();
    EXPECT_EQ(qdt_count("#ended"), 1);
    EXPECT_EQ(driver::PageText("#ended"), AppName() + " 已退出。 重新启动");
    EXPECT_EQ(driver::PageText("#ended a"), "重新启动");
}

TEST(PageTest, NothingIsStored) {
    CDialog dialog(IDD_CONVERTER_DIALOG);
    RunDialog(dialog, [&](driver::Shown& window) {
        ws::SetText(ws::DialogItem(dialog.m_hWnd, IDC_SOURCE), "abc");
        driver::Click(window, IDC_DIRECTION);
    });
    EXPECT_EQ(qdt_cookie_and_storage(), 0);
}

}  // namespace
