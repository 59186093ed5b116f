// The commands behind the real dialog, through entered text.
#include <ostream>

#include "tests/app/main_dialog_fixture.h"

namespace {

// One row of the table: what both fields hold before the click, which button is clicked, and what
// both fields and the direction box show afterwards. The name becomes part of the test's name, so
// it must be unique and made of letters and digits.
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

// The test framework finds this by the argument's type, so it has to stay in the struct's
// namespace. Without it a failure would print the struct's raw bytes.
void PrintTo(const ConversionCase& c, std::ostream* out) {
    *out << c.name;
}

class ConversionTest : public MainDialogTest, public testing::WithParamInterface<ConversionCase> {};

TEST_P(ConversionTest, ButtonConvertsTheFilledFieldIntoTheOther) {
    const ConversionCase& c = GetParam();
    Run([&](driver::Shown&) {
        // Both fields are filled, the empty one too: which of them holds text decides the way the
        // button converts.
        Fill(IDC_SOURCE, c.source);
        Fill(IDC_ENCODED, c.encoded);
        // A click toggles the box, so this relies on the dialog opening with it unchecked.
        if (c.percent) {
            Click(IDC_PERCENT_PREFIX);
        }
        Click(c.button);
        EXPECT_EQ(Text(IDC_SOURCE), c.resultSource);
        EXPECT_EQ(Text(IDC_ENCODED), c.resultEncoded);
        // The box is never clicked here; the conversion itself sets it to the direction it took.
        EXPECT_EQ(IsChecked(IDC_DIRECTION), c.toEncoded);
    });
}

// Hex works on GBK bytes and entities on Unicode numbers: 中 is D6D0 in one and 20013, which is
// 0x4E2D, in the other. The percent form leaves letters alone, so "a b" gives a%20b, while plain
// hex turns "AB" into 4142.
INSTANTIATE_TEST_SUITE_P(
    Commands, ConversionTest,
    testing::Values(
        ConversionCase{"HexOfLatin", "AB", "", false, IDC_CONVERT, "AB", "4142", true},
        ConversionCase{"HexBackToLatin", "", "4142", false, IDC_CONVERT, "AB", "4142", false},
        ConversionCase{"HexOfAChineseCharacter", "中", "", false, IDC_CONVERT, "中", "D6D0", true},
        ConversionCase{"HexOfChinese", "中文", "", false, IDC_CONVERT, "中文", "D6D0CEC4", true},
        ConversionCase{"HexBackToChinese", "", "D6D0CEC4", false, IDC_CONVERT, "中文", "D6D0CEC4",
                       false},
        ConversionCase{"PercentForm", "a b", "", true, IDC_CONVERT, "a b", "a%20b", true},
        ConversionCase{"PercentOfChinese", "中文", "", true, IDC_CONVERT, "中文", "%D6%D0%CE%C4",
                       true},
        ConversionCase{"EntitiesOfLatinAndChinese", "A中", "", false, IDC_ENTITY_CONVERT, "A中",
                       "&#65;&#20013;", true},
        ConversionCase{"EntitiesOfChinese", "中文", "", false, IDC_ENTITY_CONVERT, "中文",
                       "&#20013;&#25991;", true},
        ConversionCase{"EntitiesBackToChinese", "", "&#20013;&#25991;", false, IDC_ENTITY_CONVERT,
                       "中文", "&#20013;&#25991;", false}),
    [](const testing::TestParamInfo<ConversionCase>& param) { return param.param.name; });

// A decode can give bytes that are no GBK text, or line breaks, which a field may not
// show as they are: the field shows them as best it can and keeps every byte the user
// did not touch, through an edit elsewhere in it.
TEST_F(MainDialogTest, DecodedBytesSurviveAnEditElsewhereInTheField) {
    // The edit is a plain function pointer, so its lambdas can capture nothing and get the window
    // as an argument.
    struct Case {
        const char* name;
        const char* decoded;
        void (*edit)(driver::Shown& window);
        const char* encodedAgain;
    };
    const Case cases[] = {
        {"bytes that are not GBK, no edit", "FF41", [](driver::Shown&) {}, "FF41"},
        {"bytes that are not GBK, typed between and taken back out", "81FF41C0",
         [](driver::Shown& window) {
             // Positions count shown characters, not bytes. The bytes 81 FF show as one, so
             // position 1 lies behind both of them and in front of the A.
             driver::Select(window, IDC_SOURCE, 1, 1);
             driver::Type("xy");
             // The text is now the 81 FF character, x, y, A and the C0 character. Selecting 2 to 3
             // takes the y, and with it gone the bytes are 81 FF 78 41 C0.
             driver::Select(window, IDC_SOURCE, 2, 3);
             driver::Press(driver::Key::Backspace);
         },
         "81FF7841C0"},
        {"line breaks, typed after", "410A420D43",
         [](driver::Shown& window) {
             // Each line break byte counts as one position, so 5 is the end of A, 0A, B, 0D, C.
             driver::Select(window, IDC_SOURCE, 5, 5);
             driver::Type("x");
         },
         "410A420D4378"},
    };
    Run([&](driver::Shown& window) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // The case before left text here, and the first click has to decode, so only the hex
            // field may be filled.
            Fill(IDC_SOURCE, "");
            Fill(IDC_ENCODED, c.decoded);
            Click(IDC_CONVERT);
            // Type and Press name no window: their keys go to whatever has the focus.
            driver::Focus(window, IDC_SOURCE);
            c.edit(window);
            // Emptying the hex field makes the second click encode the source again, which shows
            // the bytes the field really kept.
            Fill(IDC_ENCODED, "");
            Click(IDC_CONVERT);
            EXPECT_EQ(Text(IDC_ENCODED), c.encodedAgain);
        }
        // As Windows decodes 0xFF for a window.
        Fill(IDC_SOURCE, "");
        Fill(IDC_ENCODED, "FF41");
        Click(IDC_CONVERT);
        EXPECT_EQ(Text(IDC_SOURCE), "\uF8F5A");
        // \x takes all hex digits that follow, so the A is written as \x41; "\xFFA" would be one
        // escape too large for a char.
        EXPECT_EQ(Bytes(m_dialog.m_strSource), "\xFF\x41");
    });
}

TEST_F(MainDialogTest, TypingStopsAtTheByteLimits) {
    Run([&](driver::Shown& window) {
        driver::Focus(window, IDC_SOURCE);
        // Fifteen characters make 30 bytes. The sixteenth is refused whole, not cut to its first
        // byte.
        for (int typed = 0; typed < 16; ++typed) {
            driver::Commit("中");
        }
        // Sixteen Chinese characters are 32 bytes, one too many.
        EXPECT_EQ(Text(IDC_SOURCE), Repeated("中", 15));
        driver::Focus(window, IDC_ENCODED);
        driver::Type(std::string(255, 'a'));
        EXPECT_EQ(Text(IDC_ENCODED), std::string(254, 'a'));
        // Copies the fields into the members while the window still exists; the checks after Run
        // read only the members.
        m_dialog.UpdateData(TRUE);
    });
    // GetLength counts bytes, hence 30 for fifteen characters.
    EXPECT_EQ(m_dialog.m_strSource.GetLength(), 30);
    EXPECT_EQ(m_dialog.m_strEncoded.GetLength(), 254);
}

TEST_F(MainDialogTest, PasteInsertsOnlyTheWholeCharactersThatFit) {
    Run([&](driver::Shown&) {
        Fill(IDC_SOURCE, "abc");
        driver::SetClipboard(Repeated("中", 20));
        // Nothing here sets focus or caret: the test relies on Fill leaving both in the source
        // field, behind "abc".
        driver::Press(driver::Key::V, driver::kControl);
        // Three bytes and thirteen characters of two make 29. A fourteenth would make 31, so the
        // other seven are dropped, though the typing test shows that 30 bytes fit.
        EXPECT_EQ(Text(IDC_SOURCE), "abc" + Repeated("中", 13));
    });
}

TEST_F(MainDialogTest, NothingToConvertSaysSoUnderTheProgramsName) {
    Run([&](driver::Shown& window) {
        std::string box;
        // The first function opens the box and the second runs while it is up; the result says
        // whether one appeared.
        EXPECT_TRUE(driver::OnNextModal(
            [&] { Click(IDC_CONVERT); },
            [&](driver::Shown& opened) {
                box = driver::Describe(opened);
                EXPECT_EQ(driver::Owner(opened), &window);
                // A modal box disables its owner. The check after the box has closed shows that
                // the dialog takes input again.
                EXPECT_FALSE(driver::TakesInput(window));
                driver::Press(driver::Key::Return);
                EXPECT_TRUE(driver::PumpUntil([&] { return !driver::IsVisible(opened); }));
            }));
        EXPECT_EQ(box, AppName() + " | 没有数据！ | no icon | OK");
        EXPECT_TRUE(driver::TakesInput(window));
        EXPECT_EQ(Text(IDC_SOURCE), "");
        EXPECT_EQ(Text(IDC_ENCODED), "");
    });
}

TEST_F(MainDialogTest, EnterInAFieldDoesNothing) {
    const INT_PTR result = Run([&](driver::Shown& window) {
        // With text in the field a conversion set off by Enter would show up as 4142, and the
        // check for an empty hex field would fail.
        Fill(IDC_SOURCE, "AB");
        EXPECT_FALSE(
            driver::OnNextModal([] { driver::Press(driver::Key::Return); }, [](driver::Shown&) {}));
        EXPECT_EQ(Text(IDC_ENCODED), "");
        EXPECT_TRUE(driver::IsVisible(window));
    });
    // The dialog was still open when the test's function ended, so Enter did not close it with
    // IDOK either.
    EXPECT_EQ(result, driver::kLeftOpen);
}

// A box goes over the dialog that owns it, wherever that dialog is.
TEST_F(MainDialogTest, TheMessageBoxIsCentredOverItsOwnerMovedAside) {
    Run([&](driver::Shown& window) {
        // Away from its first place, so that a box centred on the screen does not pass as one
        // centred over its owner.
        driver::MoveTo(window, 20, 30);
        ws::Rect box{};
        EXPECT_TRUE(
            driver::OnNextModal([&] { Click(IDC_CONVERT); },
                                [&](driver::Shown& opened) { box = driver::Frame(opened); }));
        const ws::Rect owner = driver::Frame(window);
        // Halving an odd sum drops half a pixel, so the two centres may differ by one.
        EXPECT_NEAR((box.left + box.right) / 2, (owner.left + owner.right) / 2, 1);
        EXPECT_NEAR((box.top + box.bottom) / 2, (owner.top + owner.bottom) / 2, 1);
    });
}

}  // namespace
