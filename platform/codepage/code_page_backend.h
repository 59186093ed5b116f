// What a backend of the code-page service gives: code page 936 both ways over the
// system's own converter. Apart from code_page.h, whose names are the Windows API's,
// so that the Windows backend can include <windows.h> without the two clashing.
#pragma once

#include <string>
#include <string_view>

namespace codepage {

// Decodes GBK as Windows' code page 936 does: a lead byte takes the byte after it
// along, and each sequence gives one UTF-16 unit; a sequence that has no character
// gives `undecodable` where Windows would put its default character.
std::u16string DecodeGbk(std::string_view bytes, char16_t undecodable);

// Whether every sequence is a GBK character (what Windows' MB_ERR_INVALID_CHARS
// accepts).
bool IsGbk(std::string_view bytes);

// Encodes UTF-16 as GBK; a unit, or a whole surrogate pair, that GBK lacks becomes one
// "?".
std::string EncodeGbk(std::u16string_view units);

}  // namespace codepage
