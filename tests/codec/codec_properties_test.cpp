// Properties over random byte texts. The decoders run on heap buffers of the
// exact size, so under AddressSanitizer a read past the terminator fails.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>

#include "codec/entity.h"
#include "codec/hex_percent.h"

namespace {

constexpr int kRounds = 2000;

std::string RandomText(std::mt19937& random, std::size_t maxLength, const std::string& alphabet) {
    std::uniform_int_distribution<std::size_t> length(0, maxLength);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string text(length(random), ' ');
    for (char& c : text) {
        c = alphabet[pick(random)];
    }
    return text;
}

std::string AllNonZeroBytes() {
    std::string bytes;
    for (int b = 1; b < 256; ++b) {
        bytes.push_back(static_cast<char>(b));
    }
    return bytes;
}

// Runs a decoder in a buffer of exactly the input's size, terminator included.
std::string DecodeExact(char* (*decoder)(char*), const std::string& input) {
    auto buffer = std::make_unique<char[]>(input.size() + 1);
    std::memcpy(buffer.get(), input.c_str(), input.size() + 1);
    return decoder(buffer.get());
}

TEST(CodecProperties, DecodingInvertsEncoding) {
    std::mt19937 random(20261215);
    const std::string bytes = AllNonZeroBytes();
    for (int round = 0; round < kRounds; ++round) {
        const std::string text = RandomText(random, 85, bytes);
        std::string out(3 * text.size() + 1, '\0');
        EXPECT_EQ(DecodeExact(HexDecode, HexEncode(text.c_str(), out.data())), text);
        EXPECT_EQ(DecodeExact(PercentDecode, PercentEncode(text.c_str(), out.data())), text);
    }
}

TEST(CodecProperties, NoDecoderLengthensItsInput) {
    std::mt19937 random(7);
    // Mostly the characters that steer the decoders, so that odd lengths,
    // cut-off escapes and near-references come up often.
    const std::string steering = "%&#;0123456789aAfF \x80\xFF" + AllNonZeroBytes();
    for (int round = 0; round < kRounds; ++round) {
        const std::string text = RandomText(random, 260, steering);
        EXPECT_LE(DecodeExact(HexDecode, text).size(), text.size() / 2);
        EXPECT_LE(DecodeExact(PercentDecode, text).size(), text.size());
        EXPECT_LE(DecodeExact(EntityDecode, text).size(), text.size());
    }
}

}  // namespace
