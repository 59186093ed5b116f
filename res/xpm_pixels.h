// A reader of the icon resources' XPM rows as pixels, for every backend that draws
// the icon itself: the page, and the toolkit's build, whose own reader matches every
// colour against its table of colour names and cost more at start-up than anything
// else the program adds to a plain dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct XpmPixels {
    int width = 0;
    int height = 0;
    // Row by row, 0xAARRGGBB; "None" is 0, every other colour opaque.
    std::vector<std::uint32_t> argb;
};

// The pixels when every colour is "#RRGGBB" or "None", with one or two characters
// a pixel and the one key "c"; std::nullopt for any other form. It trusts the array
// to hold as many rows as its header says: the rows are compiled in.
std::optional<XpmPixels> ReadPlainXpm(const char* const* xpm);
