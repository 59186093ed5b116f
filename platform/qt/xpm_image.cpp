#include "platform/qt/xpm_image.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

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

std::optional<QRgb> ReadColour(std::string_view value) {
    if (value == "None" || value == "none") {
        return 0u;  // transparent, and premultiplied black
    }
    if (value.size() != 7 || value[0] != '#') {
        return std::nullopt;
    }
    unsigned rgb = 0;
    const auto [next, error] = std::from_chars(value.data() + 1, value.data() + 7, rgb, 16);
    if (error != std::errc() || next != value.data() + 7) {
        return std::nullopt;
    }
    return 0xFF000000u | rgb;
}

// A pixel's characters as one index: cpp is at most two.
int Key(const char* chars, int charsPerPixel) {
    const auto first = static_cast<unsigned char>(chars[0]);
    return charsPerPixel == 1 ? first : first << 8 | static_cast<unsigned char>(chars[1]);
}

}  // namespace

std::optional<QImage> PlainXpmImage(const char* const* xpm) {
    const std::optional<Header> header = ReadHeader(xpm[0]);
    if (!header) {
        return std::nullopt;
    }
    const int cpp = header->charsPerPixel;
    const auto cppBytes = static_cast<std::size_t>(cpp);
    constexpr QRgb kUnset = 0x00FFFFFFu;  // no colour ever reads as this
    std::vector<QRgb> palette(std::size_t{1} << (8 * cpp), kUnset);
    for (int colour = 1; colour <= header->colours; ++colour) {
        const std::string_view line = xpm[colour];
        // "<chars> c <value>", the one key our resources use.
        if (line.size() < cppBytes + 4 || line.substr(cppBytes, 3) != " c ") {
            return std::nullopt;
        }
        const std::optional<QRgb> rgb = ReadColour(line.substr(cppBytes + 3));
        if (!rgb) {
            return std::nullopt;
        }
        palette[static_cast<std::size_t>(Key(line.data(), cpp))] = *rgb;
    }
    QImage image(header->width, header->height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < header->height; ++y) {
        const char* row = xpm[1 + header->colours + y];
        if (std::strlen(row) < static_cast<std::size_t>(header->width * cpp)) {
            return std::nullopt;
        }
        auto* pixels = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < header->width; ++x) {
            const QRgb rgb = palette[static_cast<std::size_t>(Key(row + x * cpp, cpp))];
            if (rgb == kUnset) {
                return std::nullopt;
            }
            pixels[x] = rgb;
        }
    }
    return image;
}

QImage ImageFromXpm(const char* const* xpm) {
    if (std::optional<QImage> image = PlainXpmImage(xpm)) {
        return *image;
    }
    return QImage(xpm).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
