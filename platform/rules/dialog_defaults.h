// What the window system's default processing does with a dialog's messages and an
// edit field's selection, for the backends whose dialogs are not the window system's
// own: the Close command becomes WM_CLOSE, and WM_CLOSE the Cancel command.
#pragma once

#include <cstddef>

#include "platform/vocabulary/win_types.h"

enum class DialogDefault {
    None,           // nothing the dialog does by default
    Close,          // SC_CLOSE: WM_CLOSE to the dialog
    CancelCommand,  // WM_CLOSE: the IDCANCEL command, as its Cancel button would send it
    KeyMenu,        // SC_KEYMENU: the system menu opens from the keyboard
    Move,           // SC_MOVE: the user moves the window
    SetDefaultId,   // DM_SETDEFID: LOWORD(wParam) is the default push button's id
    SetIcon,        // WM_SETICON: lParam is the icon, wParam which of the two
};

DialogDefault DialogDefaultFor(UINT message, WPARAM wParam);

// EM_SETSEL's request: the whole text, no selection (the caret stays), or characters
// [start, end), the lower of the two values starting it whichever came first, to be
// cut to the text's length (-1, as an unsigned number, asks for the end).
struct SelectionRequest {
    enum Kind { All, None, Range } kind;
    std::size_t start;
    std::size_t end;
};

SelectionRequest SelectionRequested(WPARAM wParam, LPARAM lParam);
