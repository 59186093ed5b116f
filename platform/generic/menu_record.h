// What an HMENU points to: the items of a window's system menu, shown when it opens.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "platform/vocabulary/win_types.h"

class ws::Menu {
  public:
    struct Item {
        UINT flags;
        UINT_PTR id;
        // The window system's own entries are UTF-8 texts of the resources; the
        // program's are the bytes it appended. Both are converted only when the menu
        // opens, so that building the system menu at start-up converts nothing.
        std::variant<const char*, std::string> text;

        // "&" marks the mnemonic; a tab leads the shortcut.
        std::u16string Shown() const;
    };

    std::vector<Item> items;
};
