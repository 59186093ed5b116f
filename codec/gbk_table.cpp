#include "codec/gbk_table.h"

int UnicodeToGbk(char16_t unit, char* out) {
    const auto u = static_cast<std::uint16_t>(unit);
    if (u <= 0x007F) {
        out[0] = static_cast<char>(u);
        return 1;
    }
    // Code page 936 writes the euro as the single byte 0x80; the two-byte table has no
    // code for it, so it must be caught before the table turns it into "?".
    if (u == 0x20AC) {
        out[0] = static_cast<char>(0x80);
        return 1;
    }
    if (u >= kGbkTableFirst && u <= kGbkTableLast) {
        const std::uint16_t code = UnicodeToGbkTable[u - kGbkTableFirst];
        if (code != 0) {
            out[0] = static_cast<char>(code >> 8);
            out[1] = static_cast<char>(code & 0xFF);
            return 2;
        }
    }
    out[0] = '?';
    return 1;
}
