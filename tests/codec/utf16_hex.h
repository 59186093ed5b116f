// UTF-16 units as a failing assertion should show them: each unit as four hex
// digits, as code charts write it, so that U+FFFD reads as FFFD.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

inline std::string Hex(std::u16string_view units) {
    std::string hex;
    char buffer[8];
    for (const char16_t unit : units) {
        std::snprintf(buffer, sizeof buffer, "%04X ", static_cast<unsigned>(unit));
        hex += buffer;
    }
    return hex;
}
