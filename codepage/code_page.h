// The system's code-page service, the program's lowest layer. Our system code page is
// GBK wherever the program runs, converted as Windows converts it: over kernel32 on
// Windows, over glibc's iconv made to agree on Linux. A sequence that has no character
// becomes "?" and the conversion goes on, so it never fails as a whole on malformed
// input; each input sequence gives exactly one UTF-16 unit.
//
// Namespaced, with none of the Windows API's names in the global namespace, so that it
// sits beside <windows.h>.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace codepage {

// The system ANSI code page, and the number of what it is on this system.
inline constexpr unsigned kAnsi = 0;
inline constexpr unsigned kGbk = 936;

// How GBK goes through bytes, as Windows does: a lead byte takes the byte after it
// along, unless that is NUL, whether or not the two make a character. Returns the
// length (1 or 2) of the sequence that starts at `at`.
std::size_t SequenceLength(std::string_view bytes, std::size_t at);

// The system's conversion as the Windows API calls it, for code written against it.
// Length -1 means a terminated source, terminator converted and counted. With
// destinationSize 0 the function returns the size needed. Returns the number of units
// (bytes) written, or 0 when the destination is too small or the code page is not one
// we know; the destination then holds what fit. Flags are taken and ignored.
int MultiByteToWideChar(unsigned codePage, unsigned long flags, const char* source, int sourceBytes,
                        char16_t* destination, int destinationSize);

// The reverse. A unit GBK cannot represent becomes "?", never a look-alike.
int WideCharToMultiByte(unsigned codePage, unsigned long flags, const char16_t* source,
                        int sourceUnits, char* destination, int destinationSize);

// Whole-string forms. A sequence that has no character gives `replacement`; 0xFF,
// which is no GBK, keeps its Private Use character U+F8F5, which encodes back to 0xFF.
std::u16string AnsiToUtf16(std::string_view ansi, char16_t replacement = u'?');
std::string Utf16ToAnsi(std::u16string_view utf16);

// What the system's own conversion gives for a sequence that has no character, which
// is what a field of the window system shows for it.
char16_t DefaultCharacter();

// Byte text as every window shows it, Windows' way: as the system's own conversion
// decodes it, a sequence that has no character as DefaultCharacter() and 0xFF as its
// Private Use character, never a replacement of our own choosing.
std::u16string AnsiToWindowText(std::string_view ansi);

// Whether the bytes are valid GBK all through, so that a round trip through UTF-16
// gives them back unchanged.
bool IsValidAnsi(std::string_view ansi);

}  // namespace codepage
