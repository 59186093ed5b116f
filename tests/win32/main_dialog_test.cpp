// The main dialog on the system's dialog manager and controls, through its
// window handles.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/win32/dialog_driver.h"
#include "tests/win32/import_stand_in.h"

namespace {

std::string Repeated(std::string_view text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

class MainDialogTest : public testing::Test {
  protected:
    INT_PTR Run(const std::function<void(HWND)>& script) {
        const INT_PTR result = RunMainDialog(m_dialog, script);
        EXPECT_NE(result, -1);
        return result;
    }

    ConverterDialogUnderTest m_dialog;
};

TEST_F(MainDialogTest, StartsEmptyWithTheFocusOnExit) {
    Run([&](HWND dialog) {
        EXPECT_EQ(ItemText(dialog, IDC_SOURCE), "");
        EXPECT_EQ(ItemText(dialog, IDC_ENCODED), "");
        EXPECT_FALSE(IsChecked(dialog, IDC_PERCENT_PREFIX));
        EXPECT_TRUE(IsChecked(dialog, IDC_DIRECTION));
        EXPECT_EQ(ItemText(dialog, IDC_DIRECTION), "-->>转换为Hex字串");
        EXPECT_EQ(GetFocus(), GetDlgItem(dialog, IDCANCEL));
        EXPECT_EQ(ItemText(dialog, IDCANCEL), "退出");
        // A Unicode window: the Chinese stays whatever the ANSI code page is.
        EXPECT_TRUE(IsWindowUnicode(dialog));
        wchar_t caption[64] = {};
        GetWindowTextW(dialog, caption, 64);
        EXPECT_EQ(Utf8(caption), "16进制与字符串的转化");
        // The program's icon, in the title bar and the task switcher.
        const auto icon = reinterpret_cast<LPARAM>(
            LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME)));
        EXPECT_NE(icon, 0);
        EXPECT_EQ(SendMessageW(dialog, WM_GETICON, ICON_BIG, 0), icon);
        EXPECT_EQ(SendMessageW(dialog, WM_GETICON, ICON_SMALL, 0), icon);
    });
}

TEST_F(MainDialogTest, EscapeEndsTheDialogWithCancel) {
    const INT_PTR result = Run([&](HWND dialog) {
        SetFocus(GetDlgItem(dialog, IDC_SOURCE));
        PressKey(VK_ESCAPE);
        EXPECT_TRUE(PumpUntil([&] { return !IsWindowVisible(dialog); }));
    });
    EXPECT_EQ(result, IDCANCEL);
}

TEST_F(MainDialogTest, ExitEndsTheDialogWithCancel) {
    const INT_PTR result = Run([&](HWND dialog) { Click(dialog, IDCANCEL); });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(m_dialog.Window(), nullptr);
    EXPECT_EQ(m_dialog.DirectionButtonWindow(), nullptr);
}

struct ConversionCase {
    const char* name;
    const char* source;
    const char* encoded;
    bool percent;
    int button;
    const char* resultSource;
    const char* resultEncoded;
    bool toEncoded;
};

void PrintTo(const ConversionCase& c, std::ostream* out) {
    *out << c.name;
}

class ConversionTest : public MainDialogTest, public testing::WithParamInterface<ConversionCase> {};

TEST_P(ConversionTest, ButtonConvertsTheFilledFieldIntoTheOther) {
    const ConversionCase& c = GetParam();
    Run([&](HWND dialog) {
        SetItemText(dialog, IDC_SOURCE, c.source);
        SetItemText(dialog, IDC_ENCODED, c.encoded);
        if (c.percent) {
            Click(dialog, IDC_PERCENT_PREFIX);
        }
        Click(dialog, c.button);
        EXPECT_EQ(ItemText(dialog, IDC_SOURCE), c.resultSource);
        EXPECT_EQ(ItemText(dialog, IDC_ENCODED), c.resultEncoded);
        EXPECT_EQ(IsChecked(dialog, IDC_DIRECTION), c.toEncoded);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ConversionTest,
    testing::Values(
        ConversionCase{"HexOfLatin", "AB", "", false, IDC_CONVERT, "AB", "4142", true},
        ConversionCase{"HexBackToLatin", "", "4142", false, IDC_CONVERT, "AB", "4142", false},
        ConversionCase{"HexOfChinese", "中文", "", false, IDC_CONVERT, "中文", "D6D0CEC4", true},
        ConversionCase{"PercentOfChinese", "中文", "", true, IDC_CONVERT, "中文", "%D6%D0%CE%C4",
                       true},
        ConversionCase{"EntitiesOfChinese", "中文", "", false, IDC_ENTITY_CONVERT, "中文",
                       "&#20013;&#25991;", true},
        ConversionCase{"EntitiesBackToChinese", "", "&#20013;&#25991;", false, IDC_ENTITY_CONVERT,
                       "中文", "&#20013;&#25991;", false}),
    [](const testing::TestParamInfo<ConversionCase>& param) { return param.param.name; });

// The window shows UTF-16, into which 0x81 0xFF decodes lossily.
TEST_F(MainDialogTest, BytesThatAreNotGbkSurviveAnEditElsewhereInTheField) {
    Run([&](HWND dialog) {
        SetItemText(dialog, IDC_ENCODED, "81FF41C0");
        Click(dialog, IDC_CONVERT);
        HWND source = GetDlgItem(dialog, IDC_SOURCE);
        // Between the two: typed, then taken back out.
        SendMessageW(source, EM_SETSEL, 1, 1);
        SendMessageW(source, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"xy"));
        SendMessageW(source, EM_SETSEL, 2, 3);
        SendMessageW(source, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L""));
        SetItemText(dialog, IDC_ENCODED, "");
        Click(dialog, IDC_CONVERT);
        EXPECT_EQ(ItemText(dialog, IDC_ENCODED), "81FF7841C0");
    });
}

TEST_F(MainDialogTest, TheDirectionCaptionFollowsTheCheckBox) {
    Run([&](HWND dialog) {
        Click(dialog, IDC_DIRECTION);
        EXPECT_FALSE(IsChecked(dialog, IDC_DIRECTION));
        EXPECT_EQ(ItemText(dialog, IDC_DIRECTION), "<<--还原为原始字串");
        EXPECT_EQ(m_dialog.DirectionButtonCheck(), BST_UNCHECKED);
        Click(dialog, IDC_DIRECTION);
        EXPECT_EQ(ItemText(dialog, IDC_DIRECTION), "-->>转换为Hex字串");
        EXPECT_EQ(m_dialog.DirectionButtonCheck(), BST_CHECKED);
    });
}

TEST_F(MainDialogTest, MinimisedItPaintsAndIsDraggedAsTheProgramsIcon) {
    Run([&](HWND dialog) {
        const auto icon = reinterpret_cast<LRESULT>(
            LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME)));
        EXPECT_EQ(SendMessageW(dialog, WM_QUERYDRAGICON, 0, 0), icon);
        ShowWindow(dialog, SW_MINIMIZE);
        EXPECT_TRUE(IsIconic(dialog));
        // Painted now, through the dialog's own OnPaint, minimised and restored alike.
        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        EXPECT_TRUE(GetUpdateRect(dialog, nullptr, FALSE) == FALSE);
        ShowWindow(dialog, SW_RESTORE);
        EXPECT_FALSE(IsIconic(dialog));
        RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        EXPECT_TRUE(GetUpdateRect(dialog, nullptr, FALSE) == FALSE);
    });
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

LRESULT CALLBACK MinimisedClientProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCALCSIZE && wParam != FALSE && IsIconic(window)) {
        RECT& client = reinterpret_cast<NCCALCSIZE_PARAMS*>(lParam)->rgrc[0];
        client.right = client.left + g_minimisedClient.cx;
        client.bottom = client.top + g_minimisedClient.cy;
        return 0;
    }
    return CallWindowProcW(g_dialogProc, window, message, wParam, lParam);
}

struct IconCase {
    const char* name;
    SIZE client;
    POINT icon;
};

void PrintTo(const IconCase& c, std::ostream* out) {
    *out << c.name;
}

class MinimisedIconTest : public MainDialogTest, public testing::WithParamInterface<IconCase> {};

TEST_P(MinimisedIconTest, IconIsDrawnCentredInTheClientArea) {
    ASSERT_EQ(GetSystemMetrics(SM_CXICON), 32);
    ASSERT_EQ(GetSystemMetrics(SM_CYICON), 32);
    const ImportStandIn drawIcon(L"user32.dll", "DrawIcon",
                                 reinterpret_cast<ULONG_PTR>(&RecordingDrawIcon));
    ASSERT_TRUE(drawIcon.Active());
    g_drawIcon = drawIcon.Original();
    g_minimisedClient = GetParam().client;
    Run([&](HWND dialog) {
        g_dialogProc = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
            dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&MinimisedClientProc)));
        ShowWindow(dialog, SW_MINIMIZE);
        ASSERT_TRUE(IsIconic(dialog));
        SetWindowPos(dialog, nullptr, 0, 0, 200, 200,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
        RECT client = {};
        GetClientRect(dialog, &client);
        ASSERT_EQ(client.right, GetParam().client.cx);
        ASSERT_EQ(client.bottom, GetParam().client.cy);

        g_drawnIcons.clear();
        SendMessageW(dialog, WM_PAINT, 0, 0);
        ASSERT_EQ(g_drawnIcons.size(), 1u);
        EXPECT_EQ(g_drawnIcons[0].x, GetParam().icon.x);
        EXPECT_EQ(g_drawnIcons[0].y, GetParam().icon.y);
        EXPECT_EQ(g_drawnIcons[0].icon,
                  LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDR_MAINFRAME)));
        SetWindowLongPtrW(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(g_dialogProc));
        ShowWindow(dialog, SW_RESTORE);
    });
}

INSTANTIATE_TEST_SUITE_P(ClientAreas, MinimisedIconTest,
                         testing::Values(IconCase{"ThirtySixSquare", {36, 36}, {2, 2}},
                                         IconCase{"Empty", {0, 0}, {-15, -15}}),
                         [](const testing::TestParamInfo<IconCase>& param) {
                             return param.param.name;
                         });

TEST_F(MainDialogTest, FieldsTakeTheirLimitsInGbkBytes) {
    Run([&](HWND dialog) {
        HWND source = GetDlgItem(dialog, IDC_SOURCE);
        HWND encoded = GetDlgItem(dialog, IDC_ENCODED);
        EXPECT_EQ(SendMessageW(source, EM_GETLIMITTEXT, 0, 0), 30);
        EXPECT_EQ(SendMessageW(encoded, EM_GETLIMITTEXT, 0, 0), 254);
        // Typed: sixteen Chinese characters are 32 bytes, one too many.
        SetFocus(source);
        for (int typed = 0; typed < 16; ++typed) {
            SendMessageW(source, WM_CHAR, L'中', 1);
        }
        EXPECT_EQ(ItemText(dialog, IDC_SOURCE), Repeated("中", 15));
        SetFocus(encoded);
        SendMessageW(encoded, EM_REPLACESEL, TRUE,
                     reinterpret_cast<LPARAM>(std::wstring(255, L'a').c_str()));
        EXPECT_EQ(ItemText(dialog, IDC_ENCODED), std::string(254, 'a'));
        m_dialog.UpdateData(true);
    });
    EXPECT_EQ(m_dialog.SourceLength(), 30u);
    EXPECT_EQ(m_dialog.EncodedLength(), 254u);
}

TEST_F(MainDialogTest, NothingToConvertSaysSoUnderTheProgramsName) {
    Run([&](HWND dialog) {
        std::string box;
        EXPECT_TRUE(OnNextModal([&] { Click(dialog, IDC_CONVERT); },
                                [&](HWND window) {
                                    box = Describe(window);
                                    EXPECT_EQ(GetWindow(window, GW_OWNER), dialog);
                                    EXPECT_FALSE(IsWindowEnabled(dialog));
                                }));
        EXPECT_EQ(box, AppName() + " | 没有数据！ | no icon");
        EXPECT_TRUE(IsWindowEnabled(dialog));
    });
}

struct WarningCase {
    const char* name;
    int field;
    const char* warning;
    int other;
};

void PrintTo(const WarningCase& c, std::ostream* out) {
    *out << c.name;
}

class LengthWarningTest : public MainDialogTest, public testing::WithParamInterface<WarningCase> {};

TEST_P(LengthWarningTest, WarnsSelectsTheFieldAndStopsTheCommand) {
    const WarningCase& c = GetParam();
    Run([&](HWND dialog) {
        if (c.field == IDC_SOURCE) {
            // A decode may write more than the field takes: 31 bytes here.
            SetItemText(dialog, IDC_ENCODED, Repeated("41", 31));
            Click(dialog, IDC_CONVERT);
            ASSERT_EQ(ItemText(dialog, IDC_SOURCE), std::string(31, 'A'));
        } else {
            m_dialog.SetEncoded(std::string(255, 'x'));
            m_dialog.UpdateData(false);
        }
        const std::string field = ItemText(dialog, c.field);
        const std::string other = ItemText(dialog, c.other);
        std::string box;
        EXPECT_TRUE(OnNextModal([&] { Click(dialog, IDC_CONVERT); },
                                [&](HWND window) {
                                    box = Describe(window);
                                    EXPECT_EQ(GetWindow(window, GW_OWNER), dialog);
                                }));
        EXPECT_EQ(box, AppName() + " | " + c.warning + " | exclamation");
        HWND edit = GetDlgItem(dialog, c.field);
        EXPECT_EQ(GetFocus(), edit);
        DWORD start = 1;
        DWORD end = 0;
        SendMessageW(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, static_cast<DWORD>(field.size()));
        EXPECT_EQ(ItemText(dialog, c.field), field);
        EXPECT_EQ(ItemText(dialog, c.other), other);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Fields, LengthWarningTest,
    testing::Values(WarningCase{"Source", IDC_SOURCE, "“请填入不多于30个的字符。”", IDC_ENCODED},
                    WarningCase{"Encoded", IDC_ENCODED, "“请填入不多于254个的字符。”", IDC_SOURCE}),
    [](const testing::TestParamInfo<WarningCase>& param) { return param.param.name; });

}  // namespace
