// A control's caption as it reads without its mnemonic mark: "&" marks the key
// that follows, "&&" is "&". The window system draws the marked key underlined;
// a backend that shows captions itself takes the plain text from here.
#pragma once

#include <string>
#include <string_view>

std::u16string WithoutMnemonic(std::u16string_view caption);

// The caption without its marks and where its marked key is in that text, or npos when
// no key is marked: the key a backend that draws the caption itself underlines.
struct MnemonicCaption {
    std::u16string text;
    std::size_t key;
};
MnemonicCaption SplitMnemonic(std::u16string_view caption);
