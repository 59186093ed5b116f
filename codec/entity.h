// Decimal numeric character references ("&#20013;") and the code-page step
// that turns source bytes into the UTF-16 units they are written from.
#pragma once

// Converts byte text in the system code page to UTF-16, terminator included.
// The destination needs room for strlen(source) + 1 units; it is left empty
// when the conversion fails.
char16_t* AnsiToWide(const char* source, char16_t* destination);

// Rewrites every group "&#" five characters ";" whose value (atoi, modulo
// 65,536) is 256 or more as its GBK bytes, in place; everything else is copied.
char* EntityDecode(char* text);
