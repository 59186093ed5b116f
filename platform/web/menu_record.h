// What an HMENU points to in the browser: the items of a menu, shown when it opens.
#pragma once

#include <string>
#include <vector>

#include "platform/vocabulary/win_types.h"

class ws::Menu {
  public:
    struct Item {
        UINT flags;
        UINT_PTR id;
        std::u16string text;  // "&" marks the mnemonic; a tab leads the shortcut
    };

    std::vector<Item> items;
};
