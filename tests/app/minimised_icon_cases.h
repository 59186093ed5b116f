// Minimised, the dialog paints its icon centred in its client area:
// ((w - 32 + 1) / 2, (h - 32 + 1) / 2) with truncating division. Each backend
// sees the paint through its own system; these are the cases both check.
#pragma once

#include <ostream>

struct MinimisedIconCase {
    const char* name;
    int clientWidth;
    int clientHeight;
    int iconX;
    int iconY;
};

inline void PrintTo(const MinimisedIconCase& c, std::ostream* out) {
    *out << c.name;
}

inline constexpr MinimisedIconCase kMinimisedIconCases[] = {
    {"ThirtySixSquare", 36, 36, 2, 2},
    {"Empty", 0, 0, -15, -15},
};
