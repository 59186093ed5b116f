// The main dialog on the system's dialog manager and controls, through its
// window handles.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "app/converter_dialog.h"
#include "tests/win32/dialog_driver.h"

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

    CConverterDlg m_dialog;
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
    EXPECT_EQ(m_dialog.m_hWnd, nullptr);
    EXPECT_EQ(m_dialog.m_btnDirection.m_hWnd, nullptr);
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
        m_dialog.UpdateData(TRUE);
    });
    EXPECT_EQ(m_dialog.m_strSource.GetLength(), 30);
    EXPECT_EQ(m_dialog.m_strEncoded.GetLength(), 254);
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

TEST_F(MainDialogTest, TooLongADecodeWarnsAndSelectsTheField) {
    Run([&](HWND dialog) {
        // A decode may write more than the field takes: 31 bytes here.
        SetItemText(dialog, IDC_ENCODED, Repeated("41", 31));
        Click(dialog, IDC_CONVERT);
        ASSERT_EQ(ItemText(dialog, IDC_SOURCE), std::string(31, 'A'));
        std::string box;
        EXPECT_TRUE(OnNextModal([&] { Click(dialog, IDC_CONVERT); },
                                [&](HWND window) { box = Describe(window); }));
        EXPECT_EQ(box, AppName() + " | “请填入不多于30个的字符。” | exclamation");
        HWND source = GetDlgItem(dialog, IDC_SOURCE);
        EXPECT_EQ(GetFocus(), source);
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(source, EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, 31u);
        EXPECT_EQ(ItemText(dialog, IDC_ENCODED), Repeated("41", 31));
    });
}

}  // namespace
