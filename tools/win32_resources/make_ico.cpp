// Writes icon 128 as the Windows icon file res/win32/mainframe.ico:
//
//   make_ico [FILE]
//
// One 32 x 32 image with 4 bits a pixel, as the icon was drawn: the XPM's
// colours are the palette, its transparent pixels the mask. The bytes are
// written here rather than by an image library, so they stay the same from one
// machine to the next. Without FILE the icon goes to standard output.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "res/icons.h"
#include "res/resource_ids.h"

namespace {

constexpr int kSize = 32;
constexpr int kPaletteSize = 16;
constexpr std::uint32_t kBlack = 0;

struct Image {
    std::vector<std::uint32_t> palette;  // 0xRRGGBB, opaque colours only
    std::vector<int> pixels;             // top-down; -1 is transparent
};

bool Fail(const char* message) {
    std::fprintf(stderr, "make_ico: icon %d: %s\n", IDR_MAINFRAME, message);
    return false;
}

// The XPM subset the icon is written in: one character a pixel, colours as
// "c #RRGGBB" or "c None".
bool ReadXpm(const char* const* xpm, Image& image) {
    int width = 0;
    int height = 0;
    int colours = 0;
    int chars = 0;
    if (std::sscanf(xpm[0], "%d %d %d %d", &width, &height, &colours, &chars) != 4 ||
        width != kSize || height != kSize || chars != 1) {
        return Fail("not a 32 x 32 XPM with one character a pixel");
    }
    int index_of[256];
    for (int& index : index_of) {
        index = -2;
    }
    for (int c = 0; c < colours; ++c) {
        const std::string_view line = xpm[1 + c];
        const std::string_view value = line.size() > 4 ? line.substr(4) : "";
        const auto key = static_cast<unsigned char>(line[0]);
        if (line.substr(1, 3) != " c ") {
            return Fail("a colour is not a \"c\" colour");
        }
        if (value == "None") {
            index_of[key] = -1;
        } else if (value.size() == 7 && value[0] == '#') {
            index_of[key] = static_cast<int>(image.palette.size());
            image.palette.push_back(static_cast<std::uint32_t>(
                std::strtoul(std::string(value.substr(1)).c_str(), nullptr, 16)));
        } else {
            return Fail("a colour is neither #RRGGBB nor None");
        }
    }
    if (image.palette.size() > kPaletteSize) {
        return Fail("more than 16 colours");
    }
    for (int y = 0; y < kSize; ++y) {
        const std::string_view row = xpm[1 + colours + y];
        if (row.size() != kSize) {
            return Fail("a row is not 32 pixels");
        }
        for (char c : row) {
            const int index = index_of[static_cast<unsigned char>(c)];
            if (index == -2) {
                return Fail("a pixel has no colour");
            }
            image.pixels.push_back(index);
        }
    }
    return true;
}

void Put16(std::string& out, unsigned value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

bool WriteIco(const Image& image, std::string& out) {
    // Windows draws an icon as (screen AND mask) XOR colour, so a transparent
    // pixel's colour must be black.
    std::vector<std::uint32_t> palette = image.palette;
    int black = -1;
    for (std::size_t i = 0; i < palette.size(); ++i) {
        if (palette[i] == kBlack) {
            black = static_cast<int>(i);
            break;
        }
    }
    if (black < 0) {
        if (palette.size() == kPaletteSize) {
            return Fail("16 colours and none of them black for the transparent pixels");
        }
        black = static_cast<int>(palette.size());
    }
    palette.resize(kPaletteSize, kBlack);

    constexpr std::uint32_t kXorRow = kSize * 4 / 8;            // already a multiple of 4
    constexpr std::uint32_t kAndRow = (kSize / 8 + 3) / 4 * 4;  // rows are 32-bit aligned
    constexpr std::uint32_t kHeader = 40;
    constexpr std::uint32_t kBits = (kXorRow + kAndRow) * kSize;
    constexpr std::uint32_t kImage = kHeader + kPaletteSize * 4 + kBits;
    constexpr std::uint32_t kDirectory = 6 + 16;

    // The directory: reserved, type 1 (icon), one image.
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, 1);
    out += static_cast<char>(kSize);
    out += static_cast<char>(kSize);
    out += static_cast<char>(kPaletteSize);
    out += '\0';
    Put16(out, 1);  // planes
    Put16(out, 4);  // bits a pixel
    Put32(out, kImage);
    Put32(out, kDirectory);

    // BITMAPINFOHEADER; the height counts the colour bitmap and the mask.
    Put32(out, kHeader);
    Put32(out, kSize);
    Put32(out, 2 * kSize);
    Put16(out, 1);
    Put16(out, 4);
    Put32(out, 0);  // BI_RGB
    Put32(out, kBits);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    for (std::uint32_t rgb : palette) {
        Put32(out, rgb);  // RGBQUAD is blue, green, red, 0: 0x00RRGGBB little-endian
    }

    // Both bitmaps run bottom-up.
    for (int y = kSize - 1; y >= 0; --y) {
        for (int x = 0; x < kSize; x += 2) {
            int pair[2];
            for (int i = 0; i < 2; ++i) {
                const int index = image.pixels[static_cast<std::size_t>(y * kSize + x + i)];
                pair[i] = index < 0 ? black : index;
            }
            out += static_cast<char>(pair[0] << 4 | pair[1]);
        }
    }
    for (int y = kSize - 1; y >= 0; --y) {
        std::string row(kAndRow, '\0');
        for (int x = 0; x < kSize; ++x) {
            if (image.pixels[static_cast<std::size_t>(y * kSize + x)] < 0) {
                row[static_cast<std::size_t>(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
            }
        }
        out += row;
    }
    return out.size() == kDirectory + kImage || Fail("wrong size");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2) {
        std::fprintf(stderr, "usage: make_ico [FILE]\n");
        return 2;
    }
    const char* const* xpm = FindIconXpm(IDR_MAINFRAME);
    Image image;
    std::string ico;
    if (xpm == nullptr) {
        Fail("missing");
        return 1;
    }
    if (!ReadXpm(xpm, image) || !WriteIco(image, ico)) {
        return 1;
    }
    FILE* file = argc == 2 ? std::fopen(argv[1], "wb") : stdout;
    if (file == nullptr || std::fwrite(ico.data(), 1, ico.size(), file) != ico.size() ||
        (file != stdout && std::fclose(file) != 0) || std::fflush(stdout) != 0) {
        std::fprintf(stderr, "make_ico: could not write %s\n", argc == 2 ? argv[1] : "the icon");
        return 1;
    }
    return 0;
}
