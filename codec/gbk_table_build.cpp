#include "codec/gbk_table_build.h"

#include <algorithm>
#include <iterator>

#include "codepage/table/gbk_tables.h"

namespace {

constexpr char16_t kFirstPrivateUse = 0xE000;
constexpr char16_t kLastPrivateUse = 0xF8FF;

}  // namespace

void BuildUnicodeToGbkTable(std::uint16_t (&table)[kGbkTableSize]) {
    namespace cp = codepage::table;
    std::fill(std::begin(table), std::end(table), std::uint16_t{0});
    // Straight from the data rather than through the code-page service, which this table
    // never asks: a pass over 24,000 units, not as many conversions.
    const char16_t* unit = cp::kDoubleByteUnits;
    for (unsigned lead = cp::kFirstLead; lead <= cp::kLastLead; ++lead) {
        for (unsigned trail = cp::kFirstTrail; trail <= cp::kLastTrail; ++trail, ++unit) {
            if (*unit < kGbkTableFirst || *unit > kGbkTableLast ||
                (*unit >= kFirstPrivateUse && *unit <= kLastPrivateUse)) {
                continue;
            }
            std::uint16_t& entry = table[*unit - kGbkTableFirst];
            if (entry == 0) {
                entry = static_cast<std::uint16_t>(lead << 8 | trail);
            }
        }
    }
}
