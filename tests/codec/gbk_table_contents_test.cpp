// What the Unicode-to-GBK table holds, in every build: the page's is made at start, the
// others' are data, and both must hold the same.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "codec/gbk_table.h"

namespace {

std::uint16_t Entry(unsigned code_point) {
    return UnicodeToGbkTable[code_point - kGbkTableFirst];
}

TEST(GbkTable, Holds21791DistinctCodesIn65346Entries) {
    static_assert(kGbkTableSize == 65346);
    ASSERT_EQ(sizeof UnicodeToGbkTable / sizeof UnicodeToGbkTable[0], 65346u);

    std::set<std::uint16_t> codes;
    std::size_t non_zero = 0;
    for (const std::uint16_t code : UnicodeToGbkTable) {
        if (code != 0) {
            ++non_zero;
            EXPECT_TRUE(codes.insert(code).second) << std::hex << "code 0x" << code << " twice";
        }
    }
    EXPECT_EQ(non_zero, 21791u);
}

TEST(GbkTable, EveryCodeIsAWellFormedTwoByteSequence) {
    for (unsigned u = kGbkTableFirst; u <= kGbkTableLast; ++u) {
        const unsigned code = Entry(u);
        if (code == 0) {
            continue;
        }
        const unsigned lead = code >> 8;
        const unsigned trail = code & 0xFF;
        EXPECT_TRUE(lead >= 0x81 && lead <= 0xFE) << std::hex << "U+" << u << " -> " << code;
        EXPECT_TRUE(trail >= 0x40 && trail <= 0xFE && trail != 0x7F)
            << std::hex << "U+" << u << " -> " << code;
    }
}

TEST(GbkTable, HasNoCodeForSurrogatesPrivateUseOrWhatCp936LacksAsTwoBytes) {
    for (unsigned u = 0xD800; u <= 0xF8FF; ++u) {
        EXPECT_EQ(Entry(u), 0) << std::hex << "U+" << u;
    }
    // The euro is one byte, U+30FB lost its code to U+00B7, and the rest are mapped only
    // by GB18030 or other GBK variants.
    for (const unsigned u : {0x20ACu, 0x30FBu, 0x0100u, 0x01F9u, 0x04D2u, 0x2E81u, 0xE000u}) {
        EXPECT_EQ(Entry(u), 0) << std::hex << "U+" << u;
    }
}

TEST(GbkTable, TellingRowsHoldTheirCp936Codes) {
    struct Row {
        unsigned code_point;
        std::uint16_t code;
    };
    // The first and last entries, the middle dot that took 0xA1A4 from U+30FB, dashes
    // that are easy to swap, and U+869F, whose trail byte lies below 0xA1.
    const Row rows[] = {
        {0x00A4, 0xA1E8}, {0x00B7, 0xA1A4}, {0x0101, 0xA8A1}, {0x2014, 0xA1AA},
        {0x2015, 0xA844}, {0x3000, 0xA1A1}, {0x3002, 0xA1A3}, {0x4E2D, 0xD6D0},
        {0x6587, 0xCEC4}, {0x869F, 0xCD5E}, {0xFF0C, 0xA3AC}, {0xFFE5, 0xA3A4},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(Entry(row.code_point), row.code) << std::hex << "U+" << row.code_point;
    }
}

// Each unit's bytes, and never a byte written beyond them: the caller's buffer holds two.
TEST(UnicodeToGbk, EveryCodeUnitTakesOneOrTwoBytesAndWritesNoMore) {
    constexpr char kSentinel = '\x5A';
    for (unsigned u = 0; u <= 0xFFFF; ++u) {
        char out[2] = {kSentinel, kSentinel};
        const int count = UnicodeToGbk(static_cast<char16_t>(u), out);
        ASSERT_TRUE(count == 1 || count == 2) << std::hex << "U+" << u << " count " << count;
        if (count == 1) {
            EXPECT_EQ(out[1], kSentinel) << std::hex << "U+" << u << " wrote past its byte";
        }
    }
}

TEST(UnicodeToGbk, WritesTheExpectedBytesForTellingUnits) {
    struct Case {
        char16_t unit;
        std::string bytes;
    };
    // ASCII; the one-byte euro, whose table entry is zero; two-byte codes at both ends of
    // the table, the middle dot that took 0xA1A4 from U+30FB, dashes that are easy to
    // swap, and U+869F, whose trail byte lies below 0xA1; "?" below the table, inside it
    // without a code (among them what only GB18030 or other GBK variants map), for a
    // lone surrogate, the Private Use Area and above the table.
    const Case cases[] = {
        {u'\u0041', "A"},        {u'\u20AC', "\x80"},     {u'\u00A4', "\xA1\xE8"},
        {u'\u00B7', "\xA1\xA4"}, {u'\u0101', "\xA8\xA1"}, {u'\u0144', "\xA8\xBD"},
        {u'\u2014', "\xA1\xAA"}, {u'\u2015', "\xA8\x44"}, {u'\u3000', "\xA1\xA1"},
        {u'\u3002', "\xA1\xA3"}, {u'\u4E2D', "\xD6\xD0"}, {u'\u6587', "\xCE\xC4"},
        {u'\u869F', "\xCD\x5E"}, {u'\uFF0C', "\xA3\xAC"}, {u'\uFFE5', "\xA3\xA4"},
        {u'\u0080', "?"},        {u'\u0089', "?"},        {u'\u0100', "?"},
        {u'\u01F9', "?"},        {u'\u04D2', "?"},        {u'\u2E81', "?"},
        {u'\u30FB', "?"},        {0xD800, "?"},           {u'\uE000', "?"},
        {u'\uFFE6', "?"},        {u'\uFFFF', "?"},
    };
    for (const Case& c : cases) {
        char out[2] = {};
        const int count = UnicodeToGbk(c.unit, out);
        ASSERT_TRUE(count == 1 || count == 2)
            << std::hex << "U+" << static_cast<unsigned>(c.unit) << " count " << count;
        EXPECT_EQ(std::string(out, static_cast<std::size_t>(count)), c.bytes)
            << std::hex << "U+" << static_cast<unsigned>(c.unit);
    }
}

}  // namespace
