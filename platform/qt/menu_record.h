// What an HMENU points to on this backend: the items of a menu, shown when the
// menu opens.
#pragma once

#include <QString>

#include <vector>

#include "platform/vocabulary/win_types.h"

class ws::Menu {
  public:
    struct Item {
        UINT flags;
        UINT_PTR id;
        QString text;  // "&" marks the mnemonic; a tab leads the shortcut
    };

    std::vector<Item> items;
};
