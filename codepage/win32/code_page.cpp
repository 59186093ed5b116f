// The code-page service over kernel32. The GBK code page by number, never CP_ACP: the
// program's code page is GBK wherever it runs, also on a Windows whose ANSI code page
// is another.
#include <windows.h>

#include <string>

#include "codepage/code_page.h"
#include "codepage/code_page_backend.h"

namespace codepage::backend {
namespace {

// Windows marks a sequence it cannot decode only by its default character. Asked for
// once; not in a function's static, whose thread-safe guard would bring the runtime's
// threads into a program that has one.
char16_t g_defaultCharacter = 0;

}  // namespace

Character Decode(std::string_view sequence) {
    const int size = static_cast<int>(sequence.size());
    wchar_t unit = 0;
    if (::MultiByteToWideChar(kGbk, MB_ERR_INVALID_CHARS, sequence.data(), size, &unit, 1) == 1) {
        return {static_cast<char16_t>(unit), true};
    }
    // The default character is also what a plain "?" decodes to, so only a sequence at a
    // time tells the two apart. A sequence that is not GBK but that Windows still maps
    // (0xFF) keeps its character: it survives the round trip.
    if (::MultiByteToWideChar(kGbk, 0, sequence.data(), size, &unit, 1) != 1 ||
        static_cast<char16_t>(unit) == DefaultCharacter()) {
        return {};
    }
    return {static_cast<char16_t>(unit), false};
}

std::string Encode(std::u16string_view units) {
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
    bytes.resize(static_cast<std::size_t>(written > 0 ? written : 0));
    return bytes;
}

char16_t DefaultCharacter() {
    if (g_defaultCharacter == 0) {
        CPINFOEXW info{};
        g_defaultCharacter =
            ::GetCPInfoExW(kGbk, 0, &info) ? static_cast<char16_t>(info.UnicodeDefaultChar) : u'?';
    }
    return g_defaultCharacter;
}

}  // namespace codepage::backend
