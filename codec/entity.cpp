#include "codec/entity.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "codec/gbk_table.h"
#include "codepage/code_page.h"

namespace {

// "&#" five characters ";": the only shape the decoder accepts. The length
// test comes first so that nothing past the terminator is looked at.
bool IsReferenceGroup(const char* at) {
    if (at[0] != '&' || at[1] != '#') {
        return false;
    }
    for (int offset = 2; offset <= 6; ++offset) {
        if (at[offset] == '\0') {
            return false;
        }
    }
    return at[7] == ';';
}

// atoi semantics, modulo 65,536. The group's ";" stops the digits at the
// latest, so overflow cannot happen before it.
char16_t ReferenceValue(const char* digits) {
    const int value = std::atoi(digits);
    return static_cast<char16_t>(static_cast<std::uint32_t>(value) & 0xFFFFu);
}

constexpr char16_t kKatakanaMiddleDot = 0x30FB;

}  // namespace

char16_t* AnsiToWide(const char* source, char16_t* destination) {
    destination[0] = 0;
    const int capacity = static_cast<int>(std::strlen(source)) + 1;
    codepage::MultiByteToWideChar(codepage::kAnsi, 0, source, -1, destination, capacity);
    return destination;
}

char* EntityDecode(char* text) {
    std::size_t read = 0;
    std::size_t write = 0;
    while (text[read] != '\0') {
        if (IsReferenceGroup(text + read)) {
            const char16_t value = ReferenceValue(text + read + 2);
            if (value >= 256) {
                // GBK has no code for the katakana middle dot (its look-alike
                // 0xA1A4 is U+00B7); a plain dot reads better than "?".
                if (value == kKatakanaMiddleDot) {
                    text[write++] = '.';
                } else {
                    char bytes[2];
                    const int count = UnicodeToGbk(value, bytes);
                    for (int i = 0; i < count; ++i) {
                        text[write++] = bytes[i];
                    }
                }
                read += 8;
                continue;
            }
        }
        text[write++] = text[read++];
    }
    text[write] = '\0';
    return text;
}
