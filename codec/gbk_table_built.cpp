// The table of a build whose code page is built-in tables: filled before main from their
// decoding, which takes well under a millisecond, rather than carried as 128 KiB of data.
#include "codec/gbk_table.h"
#include "codec/gbk_table_build.h"

namespace {

const std::uint16_t (&Built())[kGbkTableSize] {
    static std::uint16_t entries[kGbkTableSize];
    BuildUnicodeToGbkTable(entries);
    return entries;
}

}  // namespace

// Nothing converts before main, so no other initialiser can see the table unfilled.
const std::uint16_t (&UnicodeToGbkTable)[kGbkTableSize] = Built();
