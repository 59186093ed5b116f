// Characters in UTF-16 text as the edit fields count them: a surrogate pair is one
// character, and a surrogate alone is a character of its own.
#pragma once

#include <cstddef>
#include <string_view>

inline bool IsHighSurrogate(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

inline bool IsLowSurrogate(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The two units of a character outside the BMP (U+10000 to U+10FFFF).
struct SurrogatePair {
    char16_t high;
    char16_t low;
};
inline SurrogatePair SurrogatesOf(char32_t character) {
    const char32_t offset = character - 0x10000;
    return {static_cast<char16_t>(0xD800 + (offset >> 10)),
            static_cast<char16_t>(0xDC00 + (offset & 0x3FF))};
}

// The units (1 or 2) of the character that starts at `at`.
inline std::size_t CharacterLength(std::u16string_view text, std::size_t at) {
    return at + 1 < text.size() && IsHighSurrogate(text[at]) && IsLowSurrogate(text[at + 1]) ? 2
                                                                                             : 1;
}
