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

// The units (1 or 2) of the character that starts at `at`.
inline std::size_t CharacterLength(std::u16string_view text, std::size_t at) {
    return at + 1 < text.size() && IsHighSurrogate(text[at]) && IsLowSurrogate(text[at + 1]) ? 2
                                                                                             : 1;
}
