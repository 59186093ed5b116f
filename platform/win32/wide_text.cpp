/*
 * Converts window text to and from GBK through the codepage service, and UTF-8 through the
 * system's own calls. On the UTF-8 side, empty input and failed conversions give an empty string.
 */
#include "platform/win32/wide_text.h"

#include "codepage/code_page.h"
#include "platform/win32/windows_api.h"

std::wstring WideFromGbk(std::string_view gbk) {
    const std::u16string units = codepage::AnsiToWindowText(gbk);
    // Units are copied one for one, as wchar_t and char16_t are both 16 bits on Windows.
    return std::wstring(units.begin(), units.end());
}

std::string GbkFromWide(std::wstring_view wide) {
    return codepage::Utf16ToAnsi(std::u16string(wide.begin(), wide.end()));
}

std::wstring WideFromUtf8(std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int size = static_cast<int>(utf8.size());
    // Each byte gives at most one unit.
    std::wstring wide(utf8.size(), L'\0');
    // A Chinese character of three bytes gives one unit, so the string shrinks from 3 to 1.
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), size);
    wide.resize(static_cast<std::size_t>(units > 0 ? units : 0));
    return wide;
}

std::string Utf8FromWide(std::wstring_view wide) {
    if (wide.empty()) {
        return {};
    }
    const int size = static_cast<int>(wide.size());
    // Measures first; the explicit length keeps a terminator out of the count.
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) {
        return {};
    }
    std::string text(static_cast<std::size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), size, text.data(), bytes, nullptr, nullptr);
    return text;
}
