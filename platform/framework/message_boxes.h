// The one way the program and the framework open a message box, so that the
// rules of modality hold whatever asks for one: a box is owned by the window
// that is active when it opens (a dialog, or a box over it), and while a box is
// up the windows below it, and every dialog they own, take no input.
#pragma once

#include <string_view>

#include "platform/vocabulary/win_types.h"

// A modal box owned by the active window, else the topmost dialog, else owner
// when no window of the program is up; the caption is the application's name
// unless one is given.
int AfxShowMessageBox(HWND owner, std::string_view text, UINT type, LPCTSTR caption = nullptr);

// Whether a message box is open now. F1 asks for no help then: the help
// engine's answer would be a second box beside the first.
bool AfxIsMessageBoxOpen();
