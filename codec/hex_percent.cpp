#include "codec/hex_percent.h"

#include <cstddef>

namespace {

// Both encoders write upper-case digits; "%02X" is the form the outputs follow.
char* AppendHexByte(unsigned char byte, char* out) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out[0] = kDigits[byte >> 4];
    out[1] = kDigits[byte & 0x0F];
    return out + 2;
}

bool IsUnreserved(unsigned char byte) {
    return (byte >= 0x30 && byte <= 0x39) || (byte >= 0x41 && byte <= 0x5A) ||
           (byte >= 0x61 && byte <= 0x7A);
}

char DecodePair(char high, char low) {
    // The digit values are unchecked by design; the pair is taken modulo 256.
    const int value = 16 * HexDigitValue(high) + HexDigitValue(low);
    return static_cast<char>(static_cast<unsigned char>(value & 0xFF));
}

}  // namespace

char* HexEncode(const char* source, char* destination) {
    char* out = destination;
    for (const char* in = source; *in != '\0'; ++in) {
        out = AppendHexByte(static_cast<unsigned char>(*in), out);
    }
    *out = '\0';
    return destination;
}

char* PercentEncode(const char* source, char* destination) {
    char* out = destination;
    for (const char* in = source; *in != '\0'; ++in) {
        const auto byte = static_cast<unsigned char>(*in);
        if (IsUnreserved(byte)) {
            *out++ = *in;
        } else {
            *out++ = '%';
            out = AppendHexByte(byte, out);
        }
    }
    *out = '\0';
    return destination;
}

int HexDigitValue(char c) {
    // Taken as signed, so every byte from 0x80 up falls to the second rule.
    const int value = static_cast<signed char>(c);
    if (value >= 0x41) {
        return (value & 0xDF) - 0x37;
    }
    return value - 0x30;
}

char* HexDecode(char* text) {
    std::size_t read = 0;
    std::size_t write = 0;
    // Only whole pairs are decoded: checking the second character before using
    // it keeps the read inside the terminator when the length is odd.
    while (text[read] != '\0' && text[read + 1] != '\0') {
        text[write++] = DecodePair(text[read], text[read + 1]);
        read += 2;
    }
    text[write] = '\0';
    return text;
}

char* PercentDecode(char* text) {
    std::size_t read = 0;
    std::size_t write = 0;
    while (text[read] != '\0') {
        if (text[read] == '%' && text[read + 1] != '\0' && text[read + 2] != '\0') {
            text[write] = DecodePair(text[read + 1], text[read + 2]);
            read += 3;
        } else {
            text[write] = text[read];
            read += 1;
        }
        ++write;
    }
    text[write] = '\0';
    return text;
}
