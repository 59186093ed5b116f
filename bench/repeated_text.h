// The largest input of a kind: a unit repeated as often as it fits a limit.
#pragma once

#include <cstddef>
#include <string>

inline std::string Repeat(const std::string& unit, std::size_t limit) {
    std::string text;
    while (text.size() + unit.size() <= limit) {
        text += unit;
    }
    return text;
}
