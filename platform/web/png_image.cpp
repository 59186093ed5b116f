#include "platform/web/png_image.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace {

const std::array<std::uint32_t, 256>& CrcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> made{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit) {
                c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            made[n] = c;
        }
        return made;
    }();
    return table;
}

std::uint32_t Crc(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        c = CrcTable()[(c ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (c >> 8);
    }
    return c ^ 0xFFFFFFFFu;
}

void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<char>((value >> shift) & 0xFFu));
    }
}

void PutChunk(std::string& out, std::string_view type, std::string_view data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    std::string typed(type);
    typed.append(data);
    out.append(typed);
    PutBigEndian(out, Crc(typed));
}

// A zlib stream of stored blocks: an icon is a few kilobytes either way.
std::string StoredZlib(std::string_view data) {
    constexpr std::size_t kLargestBlock = 0xFFFF;
    std::string out = {'\x78', '\x01'};
    std::size_t at = 0;
    do {
        const std::size_t length = std::min(kLargestBlock, data.size() - at);
        const bool last = at + length == data.size();
        out.push_back(last ? '\x01' : '\x00');
        out.push_back(static_cast<char>(length & 0xFFu));
        out.push_back(static_cast<char>(length >> 8));
        out.push_back(static_cast<char>(~length & 0xFFu));
        out.push_back(static_cast<char>((~length >> 8) & 0xFFu));
        out.append(data.substr(at, length));
        at += length;
    } while (at < data.size());
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const char byte : data) {
        a = (a + static_cast<unsigned char>(byte)) % 65521u;
        b = (b + a) % 65521u;
    }
    PutBigEndian(out, b << 16 | a);
    return out;
}

}  // namespace

std::string PngFromPixels(const XpmPixels& image) {
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(image.width));
    PutBigEndian(header, static_cast<std::uint32_t>(image.height));
    header.append({'\x08', '\x06', '\x00', '\x00', '\x00'});  // 8-bit RGBA, no interlace

    std::string rows;
    for (int y = 0; y < image.height; ++y) {
        rows.push_back('\0');  // no filter
        for (int x = 0; x < image.width; ++x) {
            const std::uint32_t argb =
                image.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                           static_cast<std::size_t>(x)];
            for (const int shift : {16, 8, 0, 24}) {
                rows.push_back(static_cast<char>((argb >> shift) & 0xFFu));
            }
        }
    }
    std::string out = "\x89PNG\r\n\x1a\n";
    PutChunk(out, "IHDR", header);
    PutChunk(out, "IDAT", StoredZlib(rows));
    PutChunk(out, "IEND", {});
    return out;
}
