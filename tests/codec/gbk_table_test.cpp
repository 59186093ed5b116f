#include "codec/gbk_table.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::uint16_t Entry(unsigned code_point) {
    return UnicodeToGbkTable[code_point - kGbkTableFirst];
}

std::string ReadFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Where two long texts first part, as "line N", so a failure points at the row to look at.
std::string FirstDifference(const std::string& a, const std::string& b) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) {
            return "line " + std::to_string(line);
        }
        if (a[i] == '\n') {
            ++line;
        }
    }
    return "line " + std::to_string(line) + " (one text ends there)";
}

// The test's own iconv, so that the table is checked against glibc without trusting
// anything the generator did.
class Iconv {
  public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Iconv() {
        if (ok()) {
            iconv_close(cd_);
        }
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1)); }

    std::optional<std::string> Convert(std::string in) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buffer[16];
        char* in_ptr = in.data();
        std::size_t in_left = in.size();
        char* out_ptr = buffer;
        std::size_t out_left = sizeof buffer;
        if (iconv(cd_, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1) ||
            iconv(cd_, nullptr, nullptr, &out_ptr, &out_left) == static_cast<std::size_t>(-1)) {
            return std::nullopt;
        }
        return std::string(buffer, out_ptr);
    }

  private:
    iconv_t cd_;
};

std::string Utf16Le(unsigned code_point) {
    return {static_cast<char>(code_point & 0xFF), static_cast<char>(code_point >> 8)};
}

std::string Bytes(std::uint16_t code) {
    return {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
}

TEST(GbkTableData, CommittedFileIsWhatTheGeneratorWritesNow) {
    const std::string committed = ReadFile(GBK_TABLE_DATA);
    ASSERT_FALSE(committed.empty()) << GBK_TABLE_DATA;

    const std::string command = std::string("'") + GBK_TABLE_GEN + "'";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string generated;
    char chunk[65536];
    std::size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof chunk, pipe)) > 0) {
        generated.append(chunk, got);
    }
    ASSERT_EQ(pclose(pipe), 0) << command;

    EXPECT_TRUE(generated == committed)
        << "codec/gbk_table_data.cpp is stale, first difference at "
        << FirstDifference(generated, committed) << "; build regenerate-gbk-table";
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

TEST(GbkTable, EveryCodeDecodesBackToItsCodePointWithIconv) {
    Iconv decoder("UTF-16LE", "CP936");
    ASSERT_TRUE(decoder.ok());
    for (unsigned u = kGbkTableFirst; u <= kGbkTableLast; ++u) {
        const std::uint16_t code = Entry(u);
        if (code == 0) {
            continue;
        }
        EXPECT_EQ(decoder.Convert(Bytes(code)), Utf16Le(u)) << std::hex << "U+" << u;
    }
}

// The other direction: a code point has an entry exactly when CP936 writes it as two
// bytes, and the entry is those bytes.
TEST(GbkTable, HoldsWhatIconvEncodesAsTwoBytesAndNothingElse) {
    Iconv encoder("CP936", "UTF-16LE");
    ASSERT_TRUE(encoder.ok());
    for (unsigned u = kGbkTableFirst; u <= kGbkTableLast; ++u) {
        const std::optional<std::string> encoded = encoder.Convert(Utf16Le(u));
        if (encoded && encoded->size() == 2) {
            EXPECT_EQ(Bytes(Entry(u)), *encoded) << std::hex << "U+" << u;
        } else {
            EXPECT_EQ(Entry(u), 0) << std::hex << "U+" << u;
        }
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
