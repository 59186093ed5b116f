// The Unicode-to-GBK table made again from the code page's own tables of its decoding,
// for the build that converts with those tables (the page): the same direction need
// not travel in it twice.
#pragma once

#include <cstdint>

#include "codec/gbk_table.h"

// Fills `table` with what the committed table holds: each code point's first two-byte
// code in byte order. The Private Use Area stays empty, though Windows decodes the
// user-defined codes into it, because those are no GBK characters.
void BuildUnicodeToGbkTable(std::uint16_t (&table)[kGbkTableSize]);
