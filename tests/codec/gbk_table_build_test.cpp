// The table made from the code page's tables, as the page makes it at start, is the
// committed one entry for entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "codec/gbk_table.h"
#include "codec/gbk_table_build.h"

namespace {

struct Table {
    std::uint16_t entries[kGbkTableSize];
};

TEST(GbkTableBuild, MadeFromTheCodePagesTablesItIsTheCommittedTable) {
    const auto built = std::make_unique<Table>();
    // Whatever the storage held before must not show through.
    std::fill(std::begin(built->entries), std::end(built->entries), std::uint16_t{0xFFFF});
    BuildUnicodeToGbkTable(built->entries);

    std::size_t differences = 0;
    for (std::size_t at = 0; at < kGbkTableSize; ++at) {
        if (built->entries[at] != UnicodeToGbkTable[at] && ++differences <= 10) {
            ADD_FAILURE() << std::hex << "U+" << at + kGbkTableFirst << ": built 0x"
                          << built->entries[at] << ", committed 0x" << UnicodeToGbkTable[at];
        }
    }
    EXPECT_EQ(differences, 0u);
}

}  // namespace
