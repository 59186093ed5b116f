#include "codec/hex_percent.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

struct Case {
    const char* input;
    std::string expected;  // std::string so that decoded zero bytes can be spelt out
};

std::string Encode(char* (*encoder)(const char*, char*), const char* input) {
    char out[512];
    return encoder(input, out);
}

// Decoders stop at the first zero byte they write; compare the whole written
// run up to the terminator they placed, which may lie past an early zero. The
// buffer has exactly the input's size, so a read past the terminator shows
// under AddressSanitizer.
std::string Decode(char* (*decoder)(char*), const std::string& input, std::size_t expectedBytes) {
    auto buffer = std::make_unique<char[]>(input.size() + 1);
    std::memcpy(buffer.get(), input.c_str(), input.size() + 1);
    decoder(buffer.get());
    return std::string(buffer.get(), expectedBytes);
}

TEST(HexEncode, WritesTwoUpperCaseDigitsPerByte) {
    const Case cases[] = {
        {"AB", "4142"},
        {"\xD6\xD0", "D6D0"},
        {"", ""},
        {"\x01\x7F\x80\xFF", "017F80FF"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Encode(HexEncode, c.input), c.expected) << c.input;
    }
}

TEST(PercentEncode, PassesOnlyAsciiLettersAndDigits) {
    const Case cases[] = {
        {"a b", "a%20b"},     {"\xD6\xD0", "%D6%D0"},           {"-_.~", "%2D%5F%2E%7E"},
        {"09AZaz", "09AZaz"}, {"+/@[`{", "%2B%2F%40%5B%60%7B"}, {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Encode(PercentEncode, c.input), c.expected) << c.input;
    }
}

TEST(HexDigitValue, IsLenientAndUnchecked) {
    const struct {
        char c;
        int value;
    } cases[] = {
        {'0', 0},
        {'9', 9},
        {'A', 10},
        {'f', 15},
        {'F', 15},
        {'G', 16},
        {'x', 33},
        {' ', -16},
        {'%', -11},
        {'\x7F', 0x5F - 0x37},
        {'\x80', -128 - 0x30},
        {'\xFF', -1 - 0x30},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HexDigitValue(c.c), c.value) << static_cast<int>(c.c);
    }
}

TEST(HexDecode, DecodesEveryPairIncludingNonDigits) {
    const Case cases[] = {
        {"4142", "AB"},
        {"6a6B", "jk"},
        {"0G", "\x10"},
        {"0x41", "!A"},
        {"", ""},
        {"D6D0", "\xD6\xD0"},
        {"20 41", " \x04"},  // " 4" is a pair like any other
        // Odd length: the lone last digit is dropped.
        {"414", "A"},
        {"4", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Decode(HexDecode, c.input, c.expected.size() + 1), c.expected + '\0') << c.input;
    }
}

TEST(HexDecode, ZeroByteEndsTheText) {
    char leading[] = "004142";
    EXPECT_STREQ(HexDecode(leading), "");
    char trailing[] = "4100";
    EXPECT_STREQ(HexDecode(trailing), "A");
}

TEST(PercentDecode, DecodesEscapesOnce) {
    const Case cases[] = {
        {"a%20b", "a b"},
        {"100%41", "100A"},
        {"%e4", "\xE4"},
        {"a+b", "a+b"},
        {"%%41", "T1"},
        {"%2541", "%41"},
        {"a%00b", std::string("a\0b", 3)},
        {"", ""},
        // A cut-off escape stays as typed.
        {"%", "%"},
        {"%4", "%4"},
        {"ab%4", "ab%4"},
        {"%41%", "A%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Decode(PercentDecode, c.input, c.expected.size() + 1), c.expected + '\0')
            << c.input;
    }
}

TEST(Codecs, ReturnTheirDestination) {
    char out[8];
    EXPECT_EQ(HexEncode("A", out), out);
    EXPECT_EQ(PercentEncode("A", out), out);
    EXPECT_EQ(HexDecode(out), out);
    EXPECT_EQ(PercentDecode(out), out);
}

}  // namespace
