// Where a character starts and ends in UTF-16 text: the one place the edit fields and
// the bytes beneath them learn what a surrogate pair is.
#include "platform/rules/utf16_characters.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

// The length is 2 only when a high surrogate at the given index is followed by a low one. The
// function looks forward from that index and does not step back, so index 2 of "a" plus a pair
// gives 1; a caller walking the text has to start at a character's first unit.
TEST(Utf16CharactersTest, ASurrogatePairIsOneCharacterAndAHalfOneIsACharacterOfItsOwn) {
    struct Case {
        const char* name;
        std::u16string_view text;
        std::size_t at;
        std::size_t length;
    };
    const Case cases[] = {
        {"a unit of the BMP", u"a中", 1, 1},
        {"a pair", u"a\U0001F600", 1, 2},
        {"a pair's second unit alone", u"a\U0001F600", 2, 1},
        {"a high surrogate at the end", u"a\xD83D", 1, 1},
        {"a high surrogate before a BMP unit",
         u"\xD83D"
         u"a",
         0, 1},
        {"two high surrogates", u"\xD83D\xD83D", 0, 1},
        {"a low surrogate before a high one", u"\xDE00\xD83D", 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CharacterLength(c.text, c.at), c.length);
    }
}

// The compiler's own encoding of each literal is the reference, and the first and last code points
// beyond the BMP are among the cases. For U+1F600, taking off 0x10000 leaves 0xF600, whose upper
// ten bits 0x3D give 0xD83D and lower ten bits 0x200 give 0xDE00.
TEST(Utf16CharactersTest, ACharacterOutsideTheBmpTakesItsTwoUnits) {
    struct Case {
        char32_t character;
        std::u16string_view units;
    };
    const Case cases[] = {
        {U'\U00010000', u"\U00010000"},
        {U'\U0001F600', u"\U0001F600"},
        {U'\U00020000', u"\U00020000"},
        {U'\U0010FFFF', u"\U0010FFFF"},
    };
    for (const Case& c : cases) {
        const SurrogatePair pair = SurrogatesOf(c.character);
        EXPECT_EQ(pair.high, c.units[0]);
        EXPECT_EQ(pair.low, c.units[1]);
        EXPECT_TRUE(IsHighSurrogate(pair.high));
        EXPECT_TRUE(IsLowSurrogate(pair.low));
    }
}

}  // namespace
