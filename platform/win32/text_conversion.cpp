/*
 * Converts between UTF-16 and the two byte encodings, GBK and UTF-8. The four public functions
 * only choose the code page and flags for Decode and Encode, where empty input and failed
 * conversions both give an empty string.
 */
#include "platform/win32/text_conversion.h"

#include "platform/win_types.h"

namespace {

constexpr UINT kGbk = 936;

std::wstring Decode(UINT codePage, std::string_view bytes) {
    if (bytes.empty()) {
        return {};
    }
    const int size = static_cast<int>(bytes.size());
    // Each byte gives at most one unit.
    std::wstring wide(bytes.size(), L'\0');
    // Four GBK bytes holding two characters yield 2 units, and the string is then cut from 4 to 2.
    const int units = MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), size);
    wide.resize(static_cast<std::size_t>(units > 0 ? units : 0));
    return wide;
}

std::string Encode(UINT codePage, DWORD flags, std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int size = static_cast<int>(wide.size());
    // The first call only measures, since one unit can need several bytes; the second fills a
    // string of exactly that size.
    const int bytes =
        WideCharToMultiByte(codePage, flags, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) {
        return {};
    }
    std::string text(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(codePage, flags, wide.data(), size, text.data(), bytes, nullptr, nullptr);
    return text;
}

}  // namespace

std::wstring WideFromGbk(std::string_view gbk) {
    return Decode(kGbk, gbk);
}

std::string GbkFromWide(std::wstring_view wide) {
    // No best fit: a character GBK lacks becomes "?", not a look-alike.
    return Encode(kGbk, WC_NO_BEST_FIT_CHARS, wide);
}

std::wstring WideFromUtf8(std::string_view utf8) {
    return Decode(CP_UTF8, utf8);
}

std::string Utf8FromWide(std::wstring_view wide) {
    return Encode(CP_UTF8, 0, wide);
}
