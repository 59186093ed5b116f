// What an icon shows, pixel by pixel: read from the bitmap Windows keeps (the
// icon file's image or an RT_ICON resource) and from the XPM it was drawn as, so
// a test can hold one against the other without trusting the tool between them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Top-down, 0xRRGGBB; nullopt where the icon is transparent.
using IconPixels = std::vector<std::optional<std::uint32_t>>;

struct IconImage {
    std::uint32_t width = 0;
    std::uint32_t height = 0;  // of the image, not the header's doubled height
    unsigned bitCount = 0;
    IconPixels pixels;
};

inline std::uint32_t IconLe(std::string_view bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    }
    return value;
}

// A 4-bit image: BITMAPINFOHEADER, 16 palette entries, the colour bits and the
// mask, both bottom-up. A masked pixel must be black in the colour bits, or the
// screen would show through inverted; such a pixel reads as an impossible colour.
inline std::optional<IconImage> DecodeIconImage(std::string_view dib) {
    constexpr std::size_t kHeader = 40;
    if (dib.size() < kHeader || IconLe(dib, 0, 4) != kHeader) {
        return std::nullopt;
    }
    IconImage image;
    image.width = IconLe(dib, 4, 4);
    image.height = IconLe(dib, 8, 4) / 2;
    image.bitCount = IconLe(dib, 14, 2);
    const std::uint32_t used = IconLe(dib, 32, 4);
    const std::size_t colours = used != 0 ? used : 16;
    if (image.bitCount != 4 || IconLe(dib, 16, 4) != 0 || colours > 16 || image.width == 0 ||
        IconLe(dib, 8, 4) != 2 * image.height) {
        return std::nullopt;
    }
    const std::size_t xor_row = (image.width * 4 + 31) / 32 * 4;
    const std::size_t and_row = (image.width + 31) / 32 * 4;
    const std::size_t xor_at = kHeader + colours * 4;
    const std::size_t and_at = xor_at + xor_row * image.height;
    if (dib.size() != and_at + and_row * image.height) {
        return std::nullopt;
    }
    for (std::uint32_t y = 0; y < image.height; ++y) {
        const std::size_t row = image.height - 1 - y;
        for (std::uint32_t x = 0; x < image.width; ++x) {
            const auto pair = static_cast<unsigned char>(dib[xor_at + row * xor_row + x / 2]);
            const unsigned index = x % 2 == 0 ? pair >> 4 : pair & 0xF;
            if (index >= colours) {
                return std::nullopt;
            }
            const std::uint32_t rgb = IconLe(dib, kHeader + index * 4, 4);
            const bool masked = (static_cast<unsigned char>(dib[and_at + row * and_row + x / 8]) &
                                 (0x80 >> (x % 8))) != 0;
            if (masked) {
                image.pixels.push_back(rgb == 0 ? std::nullopt
                                                : std::optional<std::uint32_t>(rgb | 0x1000000));
            } else {
                image.pixels.push_back(rgb);
            }
        }
    }
    return image;
}

// The XPM as drawn: one character a pixel, "c #RRGGBB" or "c None".
inline IconPixels XpmPixels(const char* const* xpm, int* width, int* height) {
    int colours = 0;
    int chars = 0;
    if (std::sscanf(xpm[0], "%d %d %d %d", width, height, &colours, &chars) != 4 || chars != 1) {
        return {};
    }
    std::map<char, std::optional<std::uint32_t>> palette;
    for (int c = 0; c < colours; ++c) {
        const std::string line = xpm[1 + c];
        const std::string value = line.substr(4);
        palette[line[0]] = value == "None"
                               ? std::nullopt
                               : std::optional<std::uint32_t>(static_cast<std::uint32_t>(
                                     std::strtoul(value.c_str() + 1, nullptr, 16)));
    }
    IconPixels pixels;
    for (int y = 0; y < *height; ++y) {
        for (const char c : std::string_view(xpm[1 + colours + y])) {
            pixels.push_back(palette.at(c));
        }
    }
    return pixels;
}
