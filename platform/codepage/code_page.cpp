/*
 * Converts text between GBK and UTF-16 through iconv, one character at a time. The public
 * functions come in two shapes over the same DecodeGbk and EncodeGbk: the Windows-style pair
 * measures its source with SourceLength and delivers through CopyOut, while the string forms pass
 * their views straight in. Both directions keep one shared iconv descriptor, opened on first use,
 * so its state is reset before each conversion.
 */
#include "platform/codepage/code_page.h"

#include <iconv.h>

#include <algorithm>
#include <cstring>

namespace {

// One open descriptor per direction for the life of the process: the program
// has one thread, and opening iconv costs far more than a short conversion.
class IconvHandle {
  public:
    IconvHandle(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~IconvHandle() {
        if (Valid()) {
            iconv_close(handle_);
        }
    }
    // A copy would close the same descriptor a second time.
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    // iconv_open reports failure as -1 cast to iconv_t, not as null.
    bool Valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t Get() const { return handle_; }

  private:
    iconv_t handle_;
};

iconv_t GbkToUtf16() {
    static const IconvHandle handle("UTF-16LE", "CP936");
    return handle.Get();
}

iconv_t Utf16ToGbk() {
    static const IconvHandle handle("CP936", "UTF-16LE");
    return handle.Get();
}

bool KnownCodePage(unsigned codePage) {
    return codePage == CP_ACP || codePage == CP_GBK;
}

// Decodes GBK bytes, one "?" (or the given replacement) for every byte that
// does not start a valid sequence, so that malformed input never stops it.
std::u16string DecodeGbk(std::string_view bytes, char16_t replacement) {
    std::u16string result;
    result.reserve(bytes.size());
    iconv_t cd = GbkToUtf16();
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        const auto byte = static_cast<unsigned char>(bytes[pos]);
        // ASCII is the same in both encodings, so it skips iconv; an embedded NUL passes through
        // here as ordinary text.
        if (byte < 0x80) {
            result.push_back(byte);
            ++pos;
            continue;
        }
        // A GBK character is one or two bytes; convert it on its own so that a
        // fault affects that character only.
        char in[2] = {bytes[pos], pos + 1 < bytes.size() ? bytes[pos + 1] : '\0'};
        // On the last byte only length 1 is tried, so the padding zero in the buffer never reaches
        // iconv.
        const std::size_t available = pos + 1 < bytes.size() ? 2 : 1;
        std::size_t consumed = 0;
        char16_t unit = 0;
        // The shorter length goes first: for C4 E3, the lone C4 is incomplete and fails, then both
        // bytes give U+4F60 and consumed becomes 2.
        for (std::size_t length = 1; length <= available && consumed == 0; ++length) {
            char* inPtr = in;
            std::size_t inLeft = length;
            char out[4];
            char* outPtr = out;
            std::size_t outLeft = sizeof out;
            // Clears whatever a failed attempt left in the shared descriptor.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            // Success also requires exactly one UTF-16 unit, two of the four output bytes used.
            if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) &&
                outLeft == sizeof out - 2) {
                std::memcpy(&unit, out, 2);
                consumed = length;
            }
        }
        if (consumed == 0) {
            result.push_back(replacement);
            ++pos;
        } else {
            result.push_back(unit);
            pos += consumed;
        }
    }
    return result;
}

std::string EncodeGbk(std::u16string_view units) {
    std::string result;
    result.reserve(units.size() * 2);
    iconv_t cd = Utf16ToGbk();
    std::size_t pos = 0;
    while (pos < units.size()) {
        const char16_t unit = units[pos];
        if (unit < 0x80) {
            result.push_back(static_cast<char>(unit));
            ++pos;
            continue;
        }
        // A high surrogate counts as a pair only with a low one right after it. U+D83D U+DE00 goes
        // to iconv as four bytes and, if refused, leaves one "?"; an unpaired surrogate goes
        // alone.
        const bool pair = unit >= 0xD800 && unit <= 0xDBFF && pos + 1 < units.size() &&
                          units[pos + 1] >= 0xDC00 && units[pos + 1] <= 0xDFFF;
        const std::size_t count = pair ? 2 : 1;
        char in[4];
        std::memcpy(in, &units[pos], count * 2);
        char* inPtr = in;
        std::size_t inLeft = count * 2;
        char out[8];
        char* outPtr = out;
        std::size_t outLeft = sizeof out;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1)) {
            // outLeft is what iconv left unused: a two-byte character leaves 6 of 8, so 2 are
            // appended.
            result.append(out, sizeof out - outLeft);
        } else {
            result.push_back('?');
        }
        pos += count;
    }
    return result;
}

// Any negative length means a terminated source: "ab" with -1 gives 3.
std::size_t SourceLength(const char* source, int sourceBytes) {
    // -1 takes the terminator along, as the system's own conversion does.
    return sourceBytes < 0 ? std::strlen(source) + 1 : static_cast<std::size_t>(sourceBytes);
}

std::size_t SourceLength(const char16_t* source, int sourceUnits) {
    if (sourceUnits >= 0) {
        return static_cast<std::size_t>(sourceUnits);
    }
    std::size_t length = 0;
    while (source[length] != 0) {
        ++length;
    }
    return length + 1;
}

// Size 0 only asks for the length, so destination is not touched and may be null. Otherwise it
// copies what fits and adds no terminator: 5 units into room for 3 writes 3 and returns 0. An
// empty conversion also returns 0.
template <typename Out>
int CopyOut(const Out& converted, typename Out::value_type* destination, int destinationSize) {
    const auto needed = static_cast<int>(converted.size());
    if (destinationSize == 0) {
        return needed;
    }
    if (destinationSize < 0) {
        return 0;
    }
    const std::size_t fit = std::min(converted.size(), static_cast<std::size_t>(destinationSize));
    std::copy_n(converted.data(), fit, destination);
    return needed <= destinationSize ? needed : 0;
}

}  // namespace

// The whole source is converted even when only the size is asked for, so a query followed by the
// real call does the work twice.
int MultiByteToWideChar(unsigned codePage, unsigned long /*flags*/, const char* source,
                        int sourceBytes, char16_t* destination, int destinationSize) {
    if (!KnownCodePage(codePage) || source == nullptr) {
        return 0;
    }
    const std::u16string converted =
        DecodeGbk(std::string_view(source, SourceLength(source, sourceBytes)), u'?');
    return CopyOut(converted, destination, destinationSize);
}

int WideCharToMultiByte(unsigned codePage, unsigned long /*flags*/, const char16_t* source,
                        int sourceUnits, char* destination, int destinationSize) {
    if (!KnownCodePage(codePage) || source == nullptr) {
        return 0;
    }
    const std::string converted =
        EncodeGbk(std::u16string_view(source, SourceLength(source, sourceUnits)));
    return CopyOut(converted, destination, destinationSize);
}

std::u16string AnsiToUtf16(std::string_view ansi, char16_t replacement) {
    return DecodeGbk(ansi, replacement);
}

std::string Utf16ToAnsi(std::u16string_view utf16) {
    return EncodeGbk(utf16);
}

// U+FFFF is a noncharacter that no GBK sequence decodes to, so finding it means a byte was
// replaced. A "?" could not serve, being valid text itself. Empty input counts as valid.
bool IsValidAnsi(std::string_view ansi) {
    return DecodeGbk(ansi, u'\xFFFF').find(u'\xFFFF') == std::u16string::npos;
}
