// What a backend of the code-page service gives: GBK both ways over the system's own
// converter, one sequence at a time, as SequenceLength cuts the bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace codepage::backend {

// One sequence's character, none when it has none (where Windows puts its default
// character); `gbk` whether the sequence is a GBK character, which is what Windows'
// MB_ERR_INVALID_CHARS accepts.
struct Character {
    std::optional<char16_t> unit;
    bool gbk = false;
};
Character Decode(std::string_view sequence);

// Encodes UTF-16 as GBK; a unit that GBK lacks, each unit of a surrogate pair among
// them, becomes one "?".
std::string Encode(std::u16string_view units);

char16_t DefaultCharacter();

}  // namespace codepage::backend
