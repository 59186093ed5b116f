// A control's caption as it reads without its mnemonic mark: "&" marks the key
// that follows, "&&" is "&". The window system draws the marked key underlined;
// a backend that shows captions itself takes the plain text from here.
#pragma once

#include <string>
#include <string_view>

std::u16string WithoutMnemonic(std::u16string_view caption);
