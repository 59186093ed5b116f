// Code page 936 as Windows converts it, in the Linux build and the Windows build alike:
// the program's bytes and text must not depend on where it runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "tests/codec/code_page_names.h"

namespace {

std::string Hex(const std::u16string& units) {
    std::string hex;
    char buffer[8];
    for (const char16_t unit : units) {
        std::snprintf(buffer, sizeof buffer, "%04X ", static_cast<unsigned>(unit));
        hex += buffer;
    }
    return hex;
}

// Where glibc's CP936 and Windows' differ; Windows' is what both give.
TEST(CodePageTable, DecodesAsWindowsWhereGlibcDiffers) {
    const struct {
        std::string bytes;
        std::u16string units;
        bool gbk;
    } cases[] = {
        // No GBK, yet mapped, so that it survives a round trip.
        {"\xFF", u"\uF8F5", false},
        // A lead byte takes any trail but NUL along, character or not.
        {"\x81\x30", u"?", false},
        {"\x81\x7F", u"?", false},
        {"\xFE\xFF", u"?", false},
        {std::string("\x81\0", 2), std::u16string(u"?\0", 2), false},
        {"\x81", u"?", false},
        // The user-defined areas and the gaps of GBK, onto the Private Use Area.
        {"\xAA\xA1", u"\uE000", true},
        {"\xFE\xFE", u"\uE4C5", true},
        {"\xA1\x40", u"\uE4C6", true},
        {"\xA7\xA0", u"\uE765", true},
        {"\xA2\xAB", u"\uE766", true},
        {"\xD7\xFA", u"\uE810", true},
        {"\xFE\xA0", u"\uE864", true},
    };
    for (const auto& c : cases) {
        const std::u16string decoded = AnsiToUtf16(c.bytes);
        EXPECT_EQ(Hex(decoded), Hex(c.units)) << Hex(AnsiToUtf16(c.bytes, u'\xFFFD'));
        EXPECT_EQ(IsValidAnsi(c.bytes), c.gbk) << Hex(c.units);
        if (c.gbk || c.bytes == "\xFF") {
            EXPECT_EQ(Utf16ToAnsi(decoded), c.bytes) << Hex(c.units);
        }
    }
}

TEST(CodePageTable, EncodesNoLookAlikes) {
    // Windows would give "￠" and "|" for these by best fit; GBK has neither.
    EXPECT_EQ(Utf16ToAnsi(u"\u00A2\u00A6"), "??");
}

// Every one- and two-byte input and every UTF-16 unit, folded into one number that the
// Windows build's run under Wine gave: any difference anywhere changes it.
TEST(CodePageTable, EveryInputConvertsAsOnWindows) {
    std::uint64_t digest = 0xCBF29CE484222325u;
    const auto fold = [&digest](unsigned value) { digest = (digest ^ value) * 0x100000001B3u; };
    const auto decode = [&fold](const std::string& bytes) {
        char16_t units[4] = {};
        const int count =
            MultiByteToWideChar(CP_GBK, 0, bytes.data(), static_cast<int>(bytes.size()), units, 4);
        for (int i = 0; i < count; ++i) {
            fold(units[i]);
        }
        fold(IsValidAnsi(bytes) ? 0x10000u : 0x20000u);
    };
    for (unsigned first = 0; first < 0x100; ++first) {
        decode(std::string(1, static_cast<char>(first)));
        for (unsigned second = 0; second < 0x100; ++second) {
            decode({static_cast<char>(first), static_cast<char>(second)});
        }
    }
    for (unsigned unit = 0; unit < 0x10000; ++unit) {
        const char16_t source = static_cast<char16_t>(unit);
        char bytes[8] = {};
        const int count = WideCharToMultiByte(CP_GBK, 0, &source, 1, bytes, 8);
        for (int i = 0; i < count; ++i) {
            fold(static_cast<unsigned char>(bytes[i]));
        }
        fold(0x30000u);
    }
    EXPECT_EQ(digest, 0xB08B36B6123195D7u);
}

}  // namespace
