/*
 * Tests the Unicode-to-GBK table against two authorities: the generator program, whose output must
 * equal the committed source byte for byte, and iconv's CP936, asked in both directions. Decoding
 * the non-zero entries finds wrong codes; encoding the whole range of code points finds missing or
 * surplus ones. The iconv tests walk from kGbkTableFirst to kGbkTableLast and compare strings of
 * raw bytes.
 */
#include "codec/gbk_table.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The code point must lie within kGbkTableFirst to kGbkTableLast, as the index is not checked.
std::uint16_t Entry(unsigned code_point) {
    return UnicodeToGbkTable[code_point - kGbkTableFirst];
}

// A file that cannot be opened reads as an empty string, so the caller has to test for that.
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
    // The destructor closes the descriptor, so a copy would close it twice.
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(static_cast<std::intptr_t>(-1)); }

    std::optional<std::string> Convert(std::string in) {
        // Puts the descriptor back in its initial state, so that a conversion that failed earlier
        // cannot affect this one.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buffer[16];
        char* in_ptr = in.data();
        std::size_t in_left = in.size();
        char* out_ptr = buffer;
        std::size_t out_left = sizeof buffer;
        // The second call has no input and flushes what the converter may still hold back; an
        // error in either call gives nullopt.
        if (iconv(cd_, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1) ||
            iconv(cd_, nullptr, nullptr, &out_ptr, &out_left) == static_cast<std::size_t>(-1)) {
            return std::nullopt;
        }
        return std::string(buffer, out_ptr);
    }

  private:
    iconv_t cd_;
};

// Low byte first, for code points up to 0xFFFF: 0x4E2D becomes 2D 4E.
std::string Utf16Le(unsigned code_point) {
    return {static_cast<char>(code_point & 0xFF), static_cast<char>(code_point >> 8)};
}

// Lead byte first, the reverse of Utf16Le: 0xD6D0 becomes D6 D0.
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
    // Checked before the texts are compared, so a generator that fails midway is not reported as a
    // stale file.
    ASSERT_EQ(pclose(pipe), 0) << command;

    EXPECT_TRUE(generated == committed)
        << "codec/gbk_table_data.cpp is stale, first difference at "
        << FirstDifference(generated, committed) << "; build regenerate-gbk-table";
}

TEST(GbkTable, EveryCodeDecodesBackToItsCodePointWithIconv) {
    Iconv decoder("UTF-16LE", "CP936");
    ASSERT_TRUE(decoder.ok());
    for (unsigned u = kGbkTableFirst; u <= kGbkTableLast; ++u) {
        const std::uint16_t code = Entry(u);
        if (code == 0) {
            continue;
        }
        // A failed conversion is nullopt, which equals no string, so it fails here too.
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
            // Covers both a failed conversion, as for a lone surrogate, and a one-byte result, as
            // for the euro.
            EXPECT_EQ(Entry(u), 0) << std::hex << "U+" << u;
        }
    }
}

}  // namespace
