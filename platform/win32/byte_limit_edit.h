// A single-line edit control whose limit counts GBK bytes, as Windows counts
// it for an ANSI edit field, rather than the UTF-16 units a Unicode window
// counts: a Chinese character takes two. Typing, pasting, EM_REPLACESEL and an
// input method's commits are cut to what fits, never half a character;
// characters GBK cannot represent and control characters are refused. A
// refusal, or an edit cut short, sounds the desktop's usual cue (and a cut at
// the limit tells the parent EN_MAXTEXT, as the control itself would). Text the
// program sets with WM_SETTEXT is neither cut nor checked, so the user can only
// shorten a text longer than the limit. EM_GETLIMITTEXT answers the limit in
// bytes.
#pragma once

#include "platform/win32/windows_api.h"

// Takes the limit the control has now; the subclass ends with the window.
void SubclassByteLimitEdit(HWND edit);
