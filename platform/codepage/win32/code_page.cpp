// The code-page service over kernel32. Code page 936 by number, never CP_ACP: the
// program's code page is GBK wherever it runs, also on a Windows whose ANSI code page
// is another.
#include <windows.h>

#include <string>

#include "platform/codepage/code_page_backend.h"

namespace codepage {
namespace {

constexpr UINT kGbk = 936;

std::u16string Decode(std::string_view bytes) {
    if (bytes.empty()) {
        return {};
    }
    const int size = static_cast<int>(bytes.size());
    std::wstring wide(bytes.size(), L'\0');
    const int units = ::MultiByteToWideChar(kGbk, 0, bytes.data(), size, wide.data(), size);
    return std::u16string(wide.begin(), wide.begin() + units);
}

// Windows marks a sequence it cannot decode only by its default character. Asked for
// once; not in a function's static, whose thread-safe guard would bring the runtime's
// threads into a program that has one.
char16_t g_defaultCharacter = 0;

char16_t DefaultCharacter() {
    if (g_defaultCharacter == 0) {
        CPINFOEXW info{};
        g_defaultCharacter =
            ::GetCPInfoExW(kGbk, 0, &info) ? static_cast<char16_t>(info.UnicodeDefaultChar) : u'?';
    }
    return g_defaultCharacter;
}

// As Windows goes through the bytes: a lead byte takes any byte after it but NUL along.
std::size_t SequenceLength(std::string_view bytes, std::size_t at) {
    const bool lead = ::IsDBCSLeadByteEx(kGbk, static_cast<BYTE>(bytes[at])) != FALSE;
    return lead && at + 1 < bytes.size() && bytes[at + 1] != '\0' ? 2 : 1;
}

}  // namespace

std::u16string DecodeGbk(std::string_view bytes, char16_t undecodable) {
    if (undecodable == DefaultCharacter() || IsGbk(bytes)) {
        return Decode(bytes);
    }
    // The default character is also what a plain "?" decodes to, so only a sequence at a
    // time tells the two apart. A sequence that is not GBK but that Windows still maps
    // (0xFF) keeps its character: it survives the round trip.
    std::u16string result;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::string_view sequence = bytes.substr(at, SequenceLength(bytes, at));
        const std::u16string unit = Decode(sequence);
        const bool lost = !IsGbk(sequence) && unit == std::u16string(1, DefaultCharacter());
        result += lost ? std::u16string(1, undecodable) : unit;
        at += sequence.size();
    }
    return result;
}

bool IsGbk(std::string_view bytes) {
    return bytes.empty() || ::MultiByteToWideChar(kGbk, MB_ERR_INVALID_CHARS, bytes.data(),
                                                  static_cast<int>(bytes.size()), nullptr, 0) != 0;
}

std::string EncodeGbk(std::u16string_view units) {
    if (units.empty()) {
        return {};
    }
    const std::wstring wide(units.begin(), units.end());
    const int size = static_cast<int>(wide.size());
    // Two bytes a unit at most.
    std::string bytes(wide.size() * 2, '\0');
    // No best fit: a character GBK lacks is a "?", not a lookalike ("¢" is not "￠").
    const int written =
        ::WideCharToMultiByte(kGbk, WC_NO_BEST_FIT_CHARS, wide.data(), size, bytes.data(),
                              static_cast<int>(bytes.size()), nullptr, nullptr);
    bytes.resize(static_cast<std::size_t>(written));
    return bytes;
}

}  // namespace codepage
