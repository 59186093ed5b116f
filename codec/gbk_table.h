// Unicode-to-GBK lookup from a built-in table, so that decoded references
// always give GBK whatever the system code page is.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr char16_t kGbkTableFirst = 0x00A4;
inline constexpr char16_t kGbkTableLast = 0xFFE5;
inline constexpr std::size_t kGbkTableSize = kGbkTableLast - kGbkTableFirst + 1;  // 65,346

// Entry i is the two-byte code page 936 code of U+00A4 + i (lead byte high),
// or 0 where there is none. Data of the program (gbk_table_data.cpp), except where the
// code page itself is built-in tables (the page): there it is filled before main from
// their decoding (gbk_table_built.cpp), so the page carries no second copy of it.
extern const std::uint16_t (&UnicodeToGbkTable)[kGbkTableSize];

// Writes the GBK bytes of one UTF-16 code unit into out (room for 2) and
// returns how many it wrote, 1 or 2. Nothing is terminated. Anything GBK
// lacks becomes a single "?".
int UnicodeToGbk(char16_t unit, char* out);
