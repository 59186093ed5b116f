#include "codec/entity.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string Decoded(const std::string& input) {
    char buffer[300] = {};
    input.copy(buffer, sizeof buffer - 1);
    return EntityDecode(buffer);
}

TEST(EntityDecode, DecodesOnlyFiveCharacterReferencesOf256AndAbove) {
    const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        {"&#20013;&#25991;", "\xD6\xD0\xCE\xC4"},
        {"x&#20013;y", "x\xD6\xD0y"},
        {"&#65;", "&#65;"},
        {"&#00065;", "&#00065;"},
        {"&#12539;", "."},
        {"&#99999;", "\xCD\x5E"},  // 99999 modulo 65,536 is U+869F
        {"&#08364;", "\x80"},
        {"&#8364;;", "\x80"},  // only the eighth character is tested for ";"
        {"&#1234;;", "?"},
        {"&# 8212;", "\xA1\xAA"},
        {"&#+8212;", "\xA1\xAA"},
        {"&#08212;", "\xA1\xAA"},
        {"&#00257;", "\xA8\xA1"},
        {"&#12a45;", "&#12a45;"},
        {"&#-1234;", "?"},
        {"&#65535;", "?"},
        {"&&#20013;", "&\xD6\xD0"},
        {"&#9;&#9;", "&#9;&#9;"},
        {"&#2001", "&#2001"},
        {"&#20013", "&#20013"},
        {"&#", "&#"},
        {"&", "&"},
        {"", ""},
        {"&#65;&#20013;&#8364;", "&#65;\xD6\xD0&#8364;"},
        {"&#55296;", "?"},  // a lone surrogate
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Decoded(c.input), c.expected) << c.input;
    }
}

TEST(EntityDecode, StopsAtAnEarlyTerminator) {
    // A terminator inside the five characters means no group; the bytes after
    // it must not be looked at.
    char buffer[] =
        "&#12\0"
        "45;";
    EXPECT_STREQ(EntityDecode(buffer), "&#12");
}

TEST(AnsiToWide, ConvertsGbkToUtf16) {
    char16_t out[8];
    EXPECT_EQ(std::u16string(AnsiToWide("A\xD6\xD0", out)), u"A\u4E2D");
    EXPECT_EQ(std::u16string(AnsiToWide("", out)), u"");
    // The euro byte of code page 936.
    EXPECT_EQ(std::u16string(AnsiToWide("\x80", out)), u"\u20AC");
}

TEST(AnsiToWide, InvalidBytesBecomeQuestionMarks) {
    char16_t out[8];
    // 0xFF is no GBK, yet the system maps it into the Private Use Area.
    EXPECT_EQ(std::u16string(AnsiToWide("\xFF"
                                        "A\xD6",
                                        out)),
              u"\uF8F5A?");
}

}  // namespace
