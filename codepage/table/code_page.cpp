// The code-page service over tables of Windows' own conversion, for a system that
// has no converter to ask: the browser has none, and Emscripten's iconv turns every
// GBK byte into "?".
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "codepage/table/code_page.h"

#include "codepage/code_page_backend.h"
#include "codepage/table/gbk_tables.h"

namespace codepage::table {
namespace {

using table::kFirstLead;
using table::kFirstTrail;
using table::kLastLead;
using table::kLastTrail;

// 0xFF alone is no GBK, though Windows maps it, so that it survives a round trip.
constexpr unsigned char kLoneFf = 0xFF;

// Each unit's code, 0 where it has none: the first code in byte order that decodes to
// it, then the exceptions. Built at the first encoding, in one pass over the tables.
const std::array<std::uint16_t, 0x10000>& EncodeTable() {
    static const std::unique_ptr<std::array<std::uint16_t, 0x10000>> codes = [] {
        auto built = std::make_unique<std::array<std::uint16_t, 0x10000>>();
        built->fill(0);
        for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
            const char16_t unit = table::kSingleByteUnits[byte - 0x80];
            if (unit != 0 && (*built)[unit] == 0) {
                (*built)[unit] = static_cast<std::uint16_t>(byte);
            }
        }
        const char16_t* units = table::kDoubleByteUnits;
        for (unsigned lead = kFirstLead; lead <= kLastLead; ++lead) {
            for (unsigned trail = kFirstTrail; trail <= kLastTrail; ++trail) {
                const char16_t unit = *units++;
                if (unit >= 0x80 && (*built)[unit] == 0) {
                    (*built)[unit] = static_cast<std::uint16_t>(lead << 8 | trail);
                }
            }
        }
        for (std::size_t at = 0; at < table::kEncodeExceptionCount; ++at) {
            (*built)[table::kEncodeExceptions[at].unit] = table::kEncodeExceptions[at].code;
        }
        return built;
    }();
    return *codes;
}

}  // namespace

backend::Character Decode(std::string_view sequence) {
    const auto first = static_cast<unsigned char>(sequence[0]);
    if (first < 0x80) {
        return {static_cast<char16_t>(first), true};
    }
    char16_t unit = 0;
    if (sequence.size() == 1) {
        unit = table::kSingleByteUnits[first - 0x80];
    } else {
        const auto trail = static_cast<unsigned char>(sequence[1]);
        if (first >= kFirstLead && first <= kLastLead && trail >= kFirstTrail &&
            trail <= kLastTrail) {
            unit = table::kDoubleByteUnits[(first - kFirstLead) * table::kTrails +
                                           (trail - kFirstTrail)];
        }
    }
    if (unit == 0) {
        return {};
    }
    return {unit, !(sequence.size() == 1 && first == kLoneFf)};
}

std::string Encode(std::u16string_view units) {
    std::string result;
    result.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        if (unit < 0x80) {
            result += static_cast<char>(unit);
            continue;
        }
        // A surrogate has no code, so each unit of a pair becomes its own "?", as on Windows.
        const std::uint16_t code = EncodeTable()[unit];
        if (code == 0) {
            result += '?';
        } else if (code < 0x100) {
            result += static_cast<char>(code);
        } else {
            result += static_cast<char>(code >> 8);
            result += static_cast<char>(code & 0xFF);
        }
    }
    return result;
}

char16_t DefaultCharacter() {
    return u'?';
}

}  // namespace codepage::table
