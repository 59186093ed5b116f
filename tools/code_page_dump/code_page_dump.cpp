// Writes what the code-page service makes of every one- and two-byte input and of every
// UTF-16 unit, one line each, so that two builds' conversions can be compared with diff:
//
//   b D6D0 4E2D        bytes, then the units they decode to
//   b FF F8F5 x        x: not GBK (IsValidAnsi says no)
//   u 4E2D D6D0        a unit, then the bytes it encodes to
//
// The table goes to the file given as the only argument.

#include <cstdio>
#include <string>

#include "codepage/code_page.h"

namespace {

void Decode(std::FILE* out, const std::string& bytes) {
    char16_t units[4] = {};
    const int count = codepage::MultiByteToWideChar(codepage::kGbk, 0, bytes.data(),
                                                    static_cast<int>(bytes.size()), units, 4);
    std::fputs("b ", out);
    for (const char byte : bytes) {
        std::fprintf(out, "%02X", static_cast<unsigned char>(byte));
    }
    for (int i = 0; i < count; ++i) {
        std::fprintf(out, " %04X", static_cast<unsigned>(units[i]));
    }
    std::fputs(codepage::IsValidAnsi(bytes) ? "\n" : " x\n", out);
}

void Encode(std::FILE* out, char16_t unit) {
    char bytes[8] = {};
    const int count = codepage::WideCharToMultiByte(codepage::kGbk, 0, &unit, 1, bytes, 8);
    std::fprintf(out, "u %04X ", static_cast<unsigned>(unit));
    for (int i = 0; i < count; ++i) {
        std::fprintf(out, "%02X", static_cast<unsigned char>(bytes[i]));
    }
    std::fputs("\n", out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: code_page_dump FILE\n");
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (out == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    for (unsigned first = 0; first < 0x100; ++first) {
        Decode(out, std::string(1, static_cast<char>(first)));
    }
    for (unsigned first = 0; first < 0x100; ++first) {
        for (unsigned second = 0; second < 0x100; ++second) {
            Decode(out, {static_cast<char>(first), static_cast<char>(second)});
        }
    }
    for (unsigned unit = 0; unit < 0x10000; ++unit) {
        Encode(out, static_cast<char16_t>(unit));
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
