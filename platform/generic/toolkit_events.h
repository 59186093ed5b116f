// What a toolkit tells the dialog manager of platform/generic/: the user's keys,
// clicks and edits, by the peers they happened on. The dialog manager answers by
// its rules and carries its answer out through toolkit.h. A toolkit calls these
// from its own event handling; none of them needs to know which toolkit it is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/generic/toolkit.h"
#include "platform/rules/dialog_keys.h"
#include "platform/rules/move_keys.h"

namespace toolkit {

// A key pressed while `focus` (a control, or a window itself) had the keyboard focus,
// with the ws::KeyModifier keys held. True when the dialog manager took it: the
// toolkit's own handling of the key stops there.
bool KeyPressed(Peer* focus, DialogKey key, unsigned modifiers);

// A push button or a check box was clicked, by the mouse or by its own key; a check
// box has already flipped.
void Clicked(Peer* control);

// A click on a window the one on top keeps from input.
void BlockedWindowClicked(Peer* window);
// The control had the focus, and it went to nothing of the program's: a click on the
// page outside any control, or a control the focus cannot stay on.
void FocusLost(Peer* control);

// The title bar's close button.
void CloseAsked(Peer* window);
// The window's system menu, asked for on its title bar by the mouse at this point on
// the screen, or from the title bar's icon when at is nullptr.
void SystemMenuAsked(Peer* window, const Point* at);
// A right click on the window's background, at this point on the screen.
void BackgroundMenuAsked(Peer* window, const Point& at);
// The window shows and takes input now: where its focus starts.
void Shown(Peer* window);
// The window's frame changed while it was being placed (a window manager framing it
// late): it is placed again.
void FramePlaced(Peer* window);
// The system menu's Move began, for the dialog manager's keys to move the window; a key
// of that move; and the window's title bar dragged so that its frame would be at `at`.
void KeyboardMoveStarted(Peer* window);
void MoveKeyPressed(MoveKey key);
void WindowDragged(Peer* window, const Point& at);
// The work area the windows are kept on changed size (the page's, by a zoom or a
// narrower window).
void WorkAreaChanged();
// The toolkit paints the window: WM_PAINT, with whatever BeginPainting lends.
void Paint(Peer* window);

// An edit by the user would make the field show `proposed`, with the caret at
// `cursor`; typed: one typed key made it, not a paste, a drop or an input method.
// Answers what the field shows instead, by the field's limit; a field in a window the
// one on top keeps from input stays as it was, and takes no paste and no undo.
FieldShows FieldEdited(Peer* field, std::u16string_view proposed, std::size_t cursor, bool typed);
// A paste at the selection, of the text as the clipboard has it.
void FieldPasted(Peer* field, std::u16string_view text);
// The field's own undo and redo, and whether there is a step to take.
void FieldUndo(Peer* field, bool redo);
bool FieldCanUndo(Peer* field, bool redo);

}  // namespace toolkit
