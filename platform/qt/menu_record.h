// What an HMENU points to on this backend: the items of a menu, shown when the
// menu opens.
#pragma once

#include <QString>

#include <string>
#include <variant>
#include <vector>

#include "platform/vocabulary/win_types.h"

class ws::Menu {
  public:
    struct Item {
        UINT flags;
        UINT_PTR id;
        // The window system's own entries are text; the program's are the bytes it
        // appended, converted only when the menu opens, so that building the
        // system menu at start-up converts nothing.
        std::variant<QString, std::string> text;

        // "&" marks the mnemonic; a tab leads the shortcut.
        QString Shown() const;
    };

    std::vector<Item> items;
};
