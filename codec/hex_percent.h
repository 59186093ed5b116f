// The byte codecs behind the Convert command. They see bytes, not characters:
// a GBK character is simply two bytes. Encoders write into the caller's buffer,
// decoders rewrite their argument in place; every one returns its destination.
#pragma once

// Two upper-case hex digits per byte, no separators. The destination needs
// room for 2n + 1 bytes.
char* HexEncode(const char* source, char* destination);

// ASCII letters and digits pass; every other byte, space included, becomes
// "%XX". The destination needs room for 3n + 1 bytes.
char* PercentEncode(const char* source, char* destination);

// Pairs of lenient digits become bytes. Nothing is skipped: "0x" is a pair like
// any other, and a decoded zero byte ends the text.
// A final unpaired digit is dropped: it cannot stand for a whole byte, and
// guessing a nibble would invent data. So the result is never longer than
// n / 2 and nothing past the terminator is read.
char* HexDecode(char* text);

// "%" and the two characters after it become one byte, whatever those
// characters are; a decoded "%" is not decoded again and "+" stays "+".
// A "%" with fewer than two characters left is copied as it stands, together
// with what follows it: the escape is incomplete, so the text is kept rather
// than turned into a byte it never named.
char* PercentDecode(char* text);

// The lenient digit rule both decoders share: "a"-"f" equal "A"-"F", and any
// other character gives some other number, used unchecked (modulo 256).
int HexDigitValue(char c);
