// The one way the program and the framework open a message box, so that the
// rules of modality hold whatever asks for one: a box is owned by the dialog
// that is active when it opens, and while a box is up the dialogs below it,
// and every dialog they own, take no input.
#pragma once

#include <string_view>

#include "platform/vocabulary/win_types.h"

// A modal box owned by the active dialog, or by owner when no dialog is up;
// the caption is the application's name unless one is given.
int AfxShowMessageBox(HWND owner, std::string_view text, UINT type, LPCTSTR caption = nullptr);

// Whether a message box is open now. F1 asks for no help then: the help
// engine's answer would be a second box beside the first.
bool AfxIsMessageBoxOpen();
