// Code page 936 as data, for a system that has no converter of its own to ask
// (the browser): what each sequence decodes to, and where encoding does not
// simply take a unit back to the first code that decodes to it. Written by
// tools/code_page_tables from the Linux build's converter, which converts as
// Windows does.
#pragma once

#include <cstddef>
#include <cstdint>

namespace codepage::table {

inline constexpr unsigned kFirstLead = 0x81;
inline constexpr unsigned kLastLead = 0xFE;
inline constexpr unsigned kFirstTrail = 0x40;
inline constexpr unsigned kLastTrail = 0xFE;
inline constexpr std::size_t kLeads = kLastLead - kFirstLead + 1;
inline constexpr std::size_t kTrails = kLastTrail - kFirstTrail + 1;

// 0 where the sequence has no character. A byte from 0x80 on, alone:
extern const char16_t kSingleByteUnits[0x80];
// Lead and trail, lead-major:
extern const char16_t kDoubleByteUnits[kLeads * kTrails];

// A unit whose encoding is not the first code, in byte order, that decodes to it;
// code 0 where it has none and encodes as "?".
struct EncodeException {
    char16_t unit;
    std::uint16_t code;
};
extern const EncodeException kEncodeExceptions[];
extern const std::size_t kEncodeExceptionCount;

}  // namespace codepage::table
