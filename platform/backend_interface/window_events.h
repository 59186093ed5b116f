// What a backend tells the framework about its windows: the one way in, so
// that a backend needs none of the framework's classes, only these calls with
// the neutral types. The framework answers by its rules; the backend carries
// the answer to its system.
#pragma once

#include "platform/backend_interface/neutral_types.h"

class CDialog;
class CWnd;

namespace ws {

// A message for a window that object is attached to: through the object's
// message map, then the window's default processing.
Result DeliverMessage(CWnd& object, Message message, WParam wParam, LParam lParam);

// The window is going: an object still attached to it keeps no handle to it.
void WindowDestroyed(CWnd& object, Window* window);

// A modal dialog's window and its controls exist: the object joins the window
// and writes its members into the controls. True asks for the focus on the
// first tab stop.
bool DialogCreated(CDialog& dialog, Window* window);

// F1 in this dialog (or a message box it owns), with the KeyModifier keys held.
// Alone it is help: the help command of the main window, or of that dialog while
// there is no main window, and the answer is true. With any of them it is not help,
// and the answer is false: the key goes on as any other.
bool HelpKeyPressed(Window* dialog, unsigned modifiers);

}  // namespace ws
