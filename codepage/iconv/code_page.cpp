// The code-page service over glibc's iconv, made to decode and encode as Windows' own
// GBK code page does, so that the program gives the same bytes and text on both.
#include <iconv.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>

#include "codepage/code_page.h"
#include "codepage/code_page_backend.h"

namespace codepage::backend {
namespace {

// The UTF-16LE bytes iconv writes are copied straight into char16_t.
static_assert(std::endian::native == std::endian::little);

// One open descriptor per direction for the life of the process: the program
// has one thread, and opening iconv costs far more than a short conversion.
class IconvHandle {
  public:
    IconvHandle(const std::string& to, const std::string& from)
        : handle_(iconv_open(to.c_str(), from.c_str())) {}
    ~IconvHandle() {
        if (Valid()) {
            iconv_close(handle_);
        }
    }
    IconvHandle(const IconvHandle&) = delete;
    IconvHandle& operator=(const IconvHandle&) = delete;

    bool Valid() const { return handle_ != reinterpret_cast<iconv_t>(-1); }

    // Converts one whole character, or tells that iconv has none for it.
    template <std::size_t kOut>
    std::optional<std::size_t> Convert(const char* input, std::size_t inputBytes,
                                       std::array<char, kOut>& output) const {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(input);
        std::size_t inLeft = inputBytes;
        char* out = output.data();
        std::size_t outLeft = output.size();
        if (iconv(handle_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) ||
            inLeft != 0) {
            return std::nullopt;
        }
        return output.size() - outLeft;
    }

  private:
    iconv_t handle_;
};

// iconv names Windows' code pages by their numbers.
std::string GbkCharset() {
    return "CP" + std::to_string(kGbk);
}

const IconvHandle& GbkToUtf16() {
    static const IconvHandle handle("UTF-16LE", GbkCharset());
    return handle;
}

const IconvHandle& Utf16ToGbk() {
    static const IconvHandle handle(GbkCharset(), "UTF-16LE");
    return handle;
}

// Codes that Windows maps and glibc does not: the user-defined areas and the gaps of
// GBK, onto the Private Use Area in runs, as the dump of every code under both showed.
struct Run {
    std::uint16_t firstCode;
    std::uint16_t lastCode;
    char16_t firstUnit;
};
constexpr Run kPrivateUseRuns[] = {
    {0xA140, 0xA17E, 0xE4C6}, {0xA180, 0xA1A0, 0xE505}, {0xA240, 0xA27E, 0xE526},
    {0xA280, 0xA2A0, 0xE565}, {0xA2AB, 0xA2B0, 0xE766}, {0xA2E3, 0xA2E4, 0xE76C},
    {0xA2EF, 0xA2F0, 0xE76E}, {0xA2FD, 0xA2FE, 0xE770}, {0xA340, 0xA37E, 0xE586},
    {0xA380, 0xA3A0, 0xE5C5}, {0xA440, 0xA47E, 0xE5E6}, {0xA480, 0xA4A0, 0xE625},
    {0xA4F4, 0xA4FE, 0xE772}, {0xA540, 0xA57E, 0xE646}, {0xA580, 0xA5A0, 0xE685},
    {0xA5F7, 0xA5FE, 0xE77D}, {0xA640, 0xA67E, 0xE6A6}, {0xA680, 0xA6A0, 0xE6E5},
    {0xA6B9, 0xA6C0, 0xE785}, {0xA6D9, 0xA6DF, 0xE78D}, {0xA6EC, 0xA6ED, 0xE794},
    {0xA6F3, 0xA6F3, 0xE796}, {0xA6F6, 0xA6FE, 0xE797}, {0xA740, 0xA77E, 0xE706},
    {0xA780, 0xA7A0, 0xE745}, {0xA7C2, 0xA7D0, 0xE7A0}, {0xA7F2, 0xA7FE, 0xE7AF},
    {0xA896, 0xA8A0, 0xE7BC}, {0xA8BC, 0xA8BC, 0xE7C7}, {0xA8BF, 0xA8BF, 0xE7C8},
    {0xA8C1, 0xA8C4, 0xE7C9}, {0xA8EA, 0xA8FE, 0xE7CD}, {0xA958, 0xA958, 0xE7E2},
    {0xA95B, 0xA95B, 0xE7E3}, {0xA95D, 0xA95F, 0xE7E4}, {0xA989, 0xA995, 0xE7E7},
    {0xA997, 0xA9A3, 0xE7F4}, {0xA9F0, 0xA9FE, 0xE801}, {0xAAA1, 0xAAFE, 0xE000},
    {0xABA1, 0xABFE, 0xE05E}, {0xACA1, 0xACFE, 0xE0BC}, {0xADA1, 0xADFE, 0xE11A},
    {0xAEA1, 0xAEFE, 0xE178}, {0xAFA1, 0xAFFE, 0xE1D6}, {0xD7FA, 0xD7FE, 0xE810},
    {0xF8A1, 0xF8FE, 0xE234}, {0xF9A1, 0xF9FE, 0xE292}, {0xFAA1, 0xFAFE, 0xE2F0},
    {0xFBA1, 0xFBFE, 0xE34E}, {0xFCA1, 0xFCFE, 0xE3AC}, {0xFDA1, 0xFDFE, 0xE40A},
    {0xFE50, 0xFE7E, 0xE815}, {0xFE80, 0xFEA0, 0xE844}, {0xFEA1, 0xFEFE, 0xE468},
};
constexpr char16_t kPrivateUseFirst = 0xE000;
constexpr char16_t kPrivateUseLast = 0xE864;

// The byte that is no GBK at all, which Windows still maps, so that it survives a round
// trip.
constexpr unsigned char kLoneFf = 0xFF;
constexpr char16_t kLoneFfUnit = 0xF8F5;

std::optional<char16_t> PrivateUseUnit(std::uint16_t code) {
    const auto run = std::lower_bound(std::begin(kPrivateUseRuns), std::end(kPrivateUseRuns), code,
                                      [](const Run& r, std::uint16_t c) { return r.lastCode < c; });
    if (run == std::end(kPrivateUseRuns) || code < run->firstCode) {
        return std::nullopt;
    }
    return static_cast<char16_t>(run->firstUnit + (code - run->firstCode));
}

std::optional<std::uint16_t> PrivateUseCode(char16_t unit) {
    if (unit < kPrivateUseFirst || unit > kPrivateUseLast) {
        return std::nullopt;
    }
    for (const Run& run : kPrivateUseRuns) {
        if (unit >= run.firstUnit && unit - run.firstUnit <= run.lastCode - run.firstCode) {
            return static_cast<std::uint16_t>(run.firstCode + (unit - run.firstUnit));
        }
    }
    return std::nullopt;
}

}  // namespace

Character Decode(std::string_view sequence) {
    const auto first = static_cast<unsigned char>(sequence[0]);
    if (first < 0x80) {
        return {static_cast<char16_t>(first), true};
    }
    if (sequence.size() == 1 && first == kLoneFf) {
        return {kLoneFfUnit, false};
    }
    if (sequence.size() == 2) {
        const auto code =
            static_cast<std::uint16_t>(first << 8 | static_cast<unsigned char>(sequence[1]));
        if (const auto unit = PrivateUseUnit(code)) {
            return {unit, true};
        }
    }
    std::array<char, 8> output{};
    const auto written = GbkToUtf16().Convert(sequence.data(), sequence.size(), output);
    if (!written || *written != 2) {
        return {};
    }
    char16_t unit = 0;
    std::memcpy(&unit, output.data(), 2);
    return {unit, true};
}

std::string Encode(std::u16string_view units) {
    std::string result;
    result.reserve(units.size() * 2);
    for (const char16_t unit : units) {
        if (unit < 0x80) {
            result += static_cast<char>(unit);
        } else if (unit == kLoneFfUnit) {
            result += static_cast<char>(kLoneFf);
        } else if (const auto code = PrivateUseCode(unit)) {
            result += static_cast<char>(*code >> 8);
            result += static_cast<char>(*code & 0xFF);
        } else {
            // A surrogate alone has no GBK, and Windows gives each of a pair its own "?".
            std::array<char, 8> output{};
            const auto written =
                Utf16ToGbk().Convert(reinterpret_cast<const char*>(&unit), 2, output);
            result.append(written ? std::string_view(output.data(), *written) : "?");
        }
    }
    return result;
}

char16_t DefaultCharacter() {
    return u'?';
}

}  // namespace codepage::backend
