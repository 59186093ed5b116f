// Code page 936 as Windows converts it, in the Linux build and the Windows build alike:
// the program's bytes and text must not depend on where it runs.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tests/codec/code_page_names.h"
#include "tests/codec/utf16_hex.h"

namespace {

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

// Every one- and two-byte input and every UTF-16 unit, in one order: what each converts
// to, as the values the checks below fold.
struct Conversion {
    std::string input;                 // for a failure message
    std::vector<unsigned> foldValues;  // the output and whether the input is GBK
};

std::string HexBytes(const std::string& bytes) {
    std::string hex;
    char buffer[4];
    for (const char byte : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02X", static_cast<unsigned char>(byte));
        hex += buffer;
    }
    return hex;
}

template <typename Visit>
void ForEveryInput(const Visit& visit) {
    const auto decode = [&visit](const std::string& bytes) {
        char16_t units[4] = {};
        const int count =
            MultiByteToWideChar(CP_GBK, 0, bytes.data(), static_cast<int>(bytes.size()), units, 4);
        Conversion conversion{"bytes " + HexBytes(bytes), {}};
        for (int i = 0; i < count; ++i) {
            conversion.foldValues.push_back(units[i]);
        }
        conversion.foldValues.push_back(IsValidAnsi(bytes) ? 0x10000u : 0x20000u);
        visit(conversion);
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
        char name[16];
        std::snprintf(name, sizeof name, "unit %04X", unit);
        Conversion conversion{name, {}};
        for (int i = 0; i < count; ++i) {
            conversion.foldValues.push_back(static_cast<unsigned char>(bytes[i]));
        }
        conversion.foldValues.push_back(0x30000u);
        visit(conversion);
    }
}

std::string Describe(const Conversion& conversion) {
    std::string text = conversion.input + " ->";
    char buffer[16];
    for (const unsigned value : conversion.foldValues) {
        std::snprintf(buffer, sizeof buffer, " %X", value);
        text += buffer;
    }
    return text;
}

constexpr std::uint64_t kFnvBasis = 0xCBF29CE484222325u;
constexpr std::uint64_t kFnvPrime = 0x100000001B3u;

// Every input, folded into one number that the Windows build's run under Wine gave: any
// difference anywhere changes it. Each input also has a byte of its own pinned
// (code_page_fingerprints.inc, which this test writes when QUORLIN_WRITE_FINGERPRINTS
// names a file), so that a failure names the first input whose conversion changed.
TEST(CodePageTable, EveryInputConvertsAsOnWindows) {
    // Lines of 64 inputs each: one literal of them all would be longer than a
    // compiler need take.
    static constexpr std::string_view kPinned[] = {
#include "tests/codec/code_page_fingerprints.inc"
    };
    std::string pinned;
    for (const std::string_view line : kPinned) {
        pinned += line;
    }
    std::uint64_t digest = kFnvBasis;
    std::string fingerprints;
    std::string firstDifference;
    ForEveryInput([&](const Conversion& conversion) {
        std::uint64_t own = kFnvBasis;
        for (const unsigned value : conversion.foldValues) {
            digest = (digest ^ value) * kFnvPrime;
            own = (own ^ value) * kFnvPrime;
        }
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned>(own & 0xFF));
        const std::size_t at = fingerprints.size();
        fingerprints += hex;
        if (firstDifference.empty() &&
            (at + 2 > pinned.size() || pinned.compare(at, 2, std::string_view(hex, 2)) != 0)) {
            firstDifference = Describe(conversion);
        }
    });
    if (const char* path = std::getenv("QUORLIN_WRITE_FINGERPRINTS")) {
        std::FILE* out = std::fopen(path, "w");
        ASSERT_NE(out, nullptr) << path;
        std::fputs(
            "// Made by code_page_table_test with QUORLIN_WRITE_FINGERPRINTS: one byte of\n"
            "// each input's conversion, in the test's order, from a build whose digest\n"
            "// is Windows'.\n",
            out);
        for (std::size_t at = 0; at < fingerprints.size(); at += 128) {
            std::fprintf(out, "\"%s\",\n", fingerprints.substr(at, 128).c_str());
        }
        ASSERT_EQ(std::fclose(out), 0);
    }
    EXPECT_EQ(digest, 0xB08B36B6123195D7u)
        << "first input that converts otherwise than on Windows: " << firstDifference;
    EXPECT_EQ(firstDifference, "") << "its pinned byte differs";
}

}  // namespace
