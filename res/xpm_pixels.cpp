/*
 * Turns the text rows of an XPM into pixels: the header row gives the sizes, the colour rows fill
 * a palette indexed by a pixel's characters, and the pixel rows are looked up in that palette. The
 * order is fixed, since the header's numbers say where the colour rows end and how wide a key is.
 * A row that does not fit ends the whole read with std::nullopt, so a caller never gets half an
 * image.
 */
#include "res/xpm_pixels.h"

#include <charconv>
#include <cstring>
#include <string_view>

namespace {

struct Header {
    int width = 0;
    int height = 0;
    int colours = 0;
    int charsPerPixel = 0;
};

std::optional<Header> ReadHeader(std::string_view line) {
    Header header;
    int* const fields[] = {&header.width, &header.height, &header.colours, &header.charsPerPixel};
    const char* at = line.data();
    const char* const end = line.data() + line.size();
    for (int* field : fields) {
        // from_chars skips no blanks itself. In "32 32 3 1" it stops behind the first 32, and this
        // loop steps over the gap to the next number.
        while (at != end && *at == ' ') {
            ++at;
        }
        const auto [next, error] = std::from_chars(at, end, *field);
        if (error != std::errc() || *field <= 0) {
            return std::nullopt;
        }
        at = next;
    }
    // Our icons are small; a bound keeps a corrupt header from asking for gigabytes.
    constexpr int kLargest = 1024;
    if (header.width > kLargest || header.height > kLargest || header.charsPerPixel > 2) {
        return std::nullopt;
    }
    return header;
}

std::optional<std::uint32_t> ReadColour(std::string_view value) {
    if (value == "None" || value == "none") {
        return 0u;
    }
    if (value.size() != 7 || value[0] != '#') {
        return std::nullopt;
    }
    std::uint32_t rgb = 0;
    const auto [next, error] = std::from_chars(value.data() + 1, value.data() + 7, rgb, 16);
    // A bad digit further in is no error to from_chars: "#12G456" reads as 0x12 and stops at the
    // G, so only the end position gives it away.
    if (error != std::errc() || next != value.data() + 7) {
        return std::nullopt;
    }
    return 0xFF000000u | rgb;
}

// A pixel's characters as one index: cpp is at most two.
int Key(const char* chars, int charsPerPixel) {
    // A plain char may be negative above 0x7F and would give an index before the palette. The two
    // characters "ab" give 0x61 << 8 | 0x62, which is 0x6162.
    const auto first = static_cast<unsigned char>(chars[0]);
    return charsPerPixel == 1 ? first : first << 8 | static_cast<unsigned char>(chars[1]);
}

}  // namespace

std::optional<XpmPixels> ReadPlainXpm(const char* const* xpm) {
    const std::optional<Header> header = ReadHeader(xpm[0]);
    if (!header) {
        return std::nullopt;
    }
    const int cpp = header->charsPerPixel;
    const auto cppBytes = static_cast<std::size_t>(cpp);
    constexpr std::uint32_t kUnset = 0x00FFFFFFu;  // no colour ever reads as this
    // One character needs 256 entries and two need 65536, so each value Key can return is in
    // range. An entry still at kUnset marks characters that no colour row defined.
    std::vector<std::uint32_t> palette(std::size_t{1} << (8 * cpp), kUnset);
    for (int colour = 1; colour <= header->colours; ++colour) {
        const std::string_view line = xpm[colour];
        // "<chars> c <value>", the one key our resources use.
        if (line.size() < cppBytes + 4 || line.substr(cppBytes, 3) != " c ") {
            return std::nullopt;
        }
        const std::optional<std::uint32_t> argb = ReadColour(line.substr(cppBytes + 3));
        if (!argb) {
            return std::nullopt;
        }
        palette[static_cast<std::size_t>(Key(line.data(), cpp))] = *argb;
    }
    XpmPixels image{header->width, header->height, {}};
    image.argb.reserve(static_cast<std::size_t>(header->width) *
                       static_cast<std::size_t>(header->height));
    for (int y = 0; y < header->height; ++y) {
        const char* row = xpm[1 + header->colours + y];
        // A longer row passes and its tail is ignored; a shorter one would be read past its end.
        if (std::strlen(row) < static_cast<std::size_t>(header->width * cpp)) {
            return std::nullopt;
        }
        for (int x = 0; x < header->width; ++x) {
            const std::uint32_t argb = palette[static_cast<std::size_t>(Key(row + x * cpp, cpp))];
            if (argb == kUnset) {
                return std::nullopt;
            }
            image.argb.push_back(argb);
        }
    }
    return image;
}
