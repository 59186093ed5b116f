// What an edit field keeps of an insertion under its limit in GBK bytes, the one rule
// both backends' fields follow.
#include "platform/rules/byte_limit.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/codec/utf16_hex.h"

namespace {

TEST(ByteLimitTest, ZeroAsksForTheLargestLimit) {
    struct Case {
        std::uintptr_t requested;
        std::size_t limit;
    };
    const Case cases[] = {{0, 0x7FFFFFFE}, {1, 1}, {30, 30}, {254, 254}, {0x7FFFFFFE, 0x7FFFFFFE}};
    for (const Case& c : cases) {
        EXPECT_EQ(RequestedByteLimit(c.requested), c.limit) << c.requested;
    }
}

TEST(ByteLimitTest, KeepsTheFirstLineOfWhatFitsNeverHalfACharacter) {
    struct Case {
        const char* name;
        std::u16string_view text;
        std::size_t selectionStart;
        std::size_t selectionEnd;
        std::size_t limit;
        std::u16string_view inserted;
        std::u16string_view kept;
        bool refused;
        bool full;
    };
    const Case cases[] = {
        {"FitsWhole", u"", 0, 0, 30, u"ab中", u"ab中", false, false},
        {"FifteenChineseFillThirty", u"中中中中中中中中中中中中中中", 14, 14, 30, u"中中", u"中",
         true, true},
        {"CutAtTheLastWholeCharacter", u"", 0, 0, 5, u"ab中文", u"ab中", true, true},
        {"OneByteLeftRefusesAChineseCharacter", u"abc", 3, 3, 4, u"中d", u"", true, true},
        {"TheSelectionsBytesAreFree", u"中文", 0, 2, 4, u"一二三", u"一二", true, true},
        {"OnlyTheSelectionIsFree", u"a中b", 1, 2, 3, u"xy", u"x", true, true},
        {"ProgramTextOverTheLimitTakesNothing", u"中文", 2, 2, 3, u"x", u"", true, true},
        {"CharactersGbkLacksAreRefused", u"", 0, 0, 30, u"a😀b\u0E01c", u"abc", true, false},
        {"LoneSurrogateIsRefused", u"", 0, 0, 30,
         u"a\xD800"
         u"b",
         u"ab", true, false},
        // 0xFF has a character, U+F8F5, but is no GBK.
        {"ByteThatIsNoGbkIsRefused", u"", 0, 0, 30, u"a\uF8F5", u"a", true, false},
        {"UserDefinedAreaIsGbk", u"", 0, 0, 2, u"\uE000", u"\uE000", false, false},
        {"ControlCharactersAreRefused", u"", 0, 0, 30,
         u"a\tb\x01"
         u"c",
         u"abc", true, false},
        {"DeleteAndC1AreControlCharacters", u"", 0, 0, 30,
         u"a\x7F"
         u"b\x80"
         u"c\x9F",
         u"abc", true, false},
        {"TextEndsAtTheFirstLineBreak", u"", 0, 0, 30, u"line1\nline2", u"line1", false, false},
        {"TextEndsAtACarriageReturn", u"", 0, 0, 30, u"ab\r\ncd", u"ab", false, false},
        // GBK has no character outside the BMP, so a pair and its halves are refused
        // alike here; that a pair is one character is utf16_characters_test's.
        {"AnIdeographOutsideTheBmpIsRefused", u"", 0, 0, 30, u"\U00020000", u"", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FittedInsertion fitted =
            FitToByteLimit(c.text, c.selectionStart, c.selectionEnd, c.limit, c.inserted);
        EXPECT_EQ(Hex(fitted.text), Hex(c.kept));
        EXPECT_EQ(fitted.refused, c.refused);
        EXPECT_EQ(fitted.full, c.full);
    }
}

}  // namespace
