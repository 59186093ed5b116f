// The system's code-page service. Our system code page is GBK (code page 936)
// wherever the program runs, converted as Windows converts it: over kernel32 on
// Windows, over glibc's iconv made to agree on Linux. A lead byte takes the byte
// after it along (unless NUL); a sequence that has no character becomes "?" and
// the conversion goes on, so it never fails as a whole on malformed input; each
// input byte gives at most one UTF-16 unit.
#pragma once

#include <string>
#include <string_view>

inline constexpr unsigned CP_ACP = 0;    // the system ANSI code page
inline constexpr unsigned CP_GBK = 936;  // what CP_ACP is on this system

// Length -1 means a terminated source, terminator converted and counted.
// With destinationSize 0 the function returns the size needed. Returns the
// number of units (bytes) written, or 0 when the destination is too small or
// the code page is not one we know; the destination then holds what fit.
int MultiByteToWideChar(unsigned codePage, unsigned long flags, const char* source, int sourceBytes,
                        char16_t* destination, int destinationSize);

// The reverse. A unit GBK cannot represent becomes "?", never a look-alike.
int WideCharToMultiByte(unsigned codePage, unsigned long flags, const char16_t* source,
                        int sourceUnits, char* destination, int destinationSize);

// Whole-string forms for the platform layer's edit fields.
// The display form may ask for U+FFFD in place of "?" so that bytes that are
// not GBK are visibly not text; 0xFF keeps its Private Use character U+F8F5,
// which encodes back to 0xFF.
std::u16string AnsiToUtf16(std::string_view ansi, char16_t replacement = u'?');
std::string Utf16ToAnsi(std::u16string_view utf16);

// Whether the bytes are valid GBK all through, so that a round trip through
// UTF-16 gives them back unchanged.
bool IsValidAnsi(std::string_view ansi);
