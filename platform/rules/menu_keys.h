// The keys of an open pop-up menu, for a backend that draws its menus itself (the
// page; Win32 and Qt have their system's own): the arrows and Home and End move the
// highlight round the entries, Enter or Space chooses the highlighted one, Escape,
// Tab, Alt and F10 close the menu, and a letter chooses the entry it marks, or moves
// to the next of several that share it.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

enum class MenuKey { Down, Up, Home, End, Choose, Close, Letter };

struct MenuAnswer {
    enum Kind { Nothing, Highlight, Choose, Close } kind;
    std::size_t entry;  // for Highlight and Choose
};

// mnemonics: each entry's marked key, lower-case, or 0; letter: the key typed, for
// MenuKey::Letter.
MenuAnswer AnswerMenuKey(MenuKey key, char16_t letter, const std::vector<char16_t>& mnemonics,
                         std::optional<std::size_t> highlighted);

// A letter as the menu compares it with the marked keys.
char16_t MenuLetter(char16_t letter);
