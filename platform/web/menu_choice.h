// The page's pop-up menu as a loop of its own, until an entry is chosen or it closes.
#pragma once

// The entry chosen by the mouse, or 0 when the menu closed without one.
void MenuChosen(int command);
// A key in the open menu: its MenuKey number (key_table.h), and the letter typed.
void MenuKeyPressed(int key, char16_t letter);
