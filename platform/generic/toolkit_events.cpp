// The toolkit's events, brought to the records they happened on.
#include "platform/generic/toolkit_events.h"

#include "platform/generic/dialog_window.h"
#include "platform/generic/edit_field.h"
#include "platform/generic/toolkit_traits.h"

namespace {

// Null for a peer without a record and for one whose record is not a dialog, so callers need a
// single check.
DialogWindow* DialogAt(toolkit::Peer* window) {
    return dynamic_cast<DialogWindow*>(ws::Window::FromPeer(window));
}

EditField* FieldOf(toolkit::Peer* field) {
    return dynamic_cast<EditField*>(ws::Window::FromPeer(field));
}

// The field takes the user's input: no window runs over its own.
bool TakesInput(const EditField& field) {
    // With no dialog running, every field takes input; otherwise only the fields of the innermost
    // one do.
    const DialogWindow* const top = DialogWindow::Innermost();
    return top == nullptr || &DialogOf(field) == top;
}

// The field the user's paste or undo may change.
EditField* FieldTakingInput(toolkit::Peer* field) {
    EditField* const edit = FieldOf(field);
    return edit != nullptr && TakesInput(*edit) ? edit : nullptr;
}

}  // namespace

// Answers whether the dialog manager took the key; false lets the toolkit handle it as usual.
bool toolkit::KeyPressed(Peer* focus, DialogKey key, unsigned modifiers) {
    ws::Window* const record = ws::Window::FromPeer(focus);
    DialogWindow* const window = WindowOf(record);
    DialogWindow* const top = DialogWindow::Innermost();
    // The innermost window stands in as its own focus, so Enter or Space cannot press a button in
    // a blocked window. With no window running, the key is not taken.
    if (window == nullptr || window != top) {
        // The keyboard belongs to the active window, wherever the focus strayed.
        return top != nullptr && top->KeyPressed(*top, key, modifiers);
    }
    // record is not null here, since a window was found from it.
    return window->KeyPressed(*record, key, modifiers);
}

void toolkit::Clicked(Peer* control) {
    auto* record = dynamic_cast<Control*>(ws::Window::FromPeer(control));
    // Stricter than TakesInput: with no window running, the click is dropped.
    if (record != nullptr && &DialogOf(*record) == DialogWindow::Innermost()) {
        record->ReportClick();
    }
}

void toolkit::BlockedWindowClicked(Peer* window) {
    DialogWindow* const top = DialogWindow::Innermost();
    // A peer that belongs to no dialog gives null, which also differs from top, so clicking it
    // calls attention too.
    if (top != nullptr && DialogAt(window) != top) {
        CallAttention(top->Peer());
    }
}

void toolkit::FocusLost(Peer* control) {
    // The active window's focus never goes to nothing: it stays where it was.
    auto* record = dynamic_cast<Control*>(ws::Window::FromPeer(control));
    DialogWindow* const top = DialogWindow::Innermost();
    // Nothing is done if the focus only moved within the active window, or if the control losing
    // it belongs to another window; otherwise Tab and blocked windows would have the focus pulled
    // back.
    if (record == nullptr || top == nullptr || &DialogOf(*record) != top ||
        WindowOf(ws::Window::FromPeer(Focused())) == top) {
        return;
    }
    // A control loses the focus when it is disabled or hidden and cannot take it back, so the
    // window itself gets it.
    Focus(IsEnabled(control) && IsVisible(control) ? control : top->Peer());
}

void toolkit::CloseAsked(Peer* window) {
    if (DialogWindow* dialog = DialogAt(window); dialog != nullptr) {
        // The title bar's close button is the system menu's Close.
        dialog->Send(WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

// A null at is passed on and opens the menu where the client area starts.
void toolkit::SystemMenuAsked(Peer* window, const Point* at) {
    if (DialogWindow* dialog = DialogAt(window); dialog != nullptr) {
        dialog->OpenSystemMenu(at);
    }
}

void toolkit::BackgroundMenuAsked(Peer* window, const Point& at) {
    DialogWindow* const dialog = DialogAt(window);
    // The same trait decides whether the Menu key and F10 reach the dialog manager, so mouse and
    // keyboard agree.
    if (dialog != nullptr && SystemTraits().contextMenuKeysOpenSystemMenu) {
        dialog->OpenSystemMenu(&at);
    }
}

void toolkit::Shown(Peer* window) {
    if (DialogWindow* dialog = DialogAt(window); dialog != nullptr) {
        dialog->Shown();
    }
}

void toolkit::FramePlaced(Peer* window) {
    if (DialogWindow* dialog = DialogAt(window); dialog != nullptr) {
        dialog->Place();
    }
}

// Has to come before the move keys: it stores the frame's place, which PutBack restores and
// without which MoveKeyPressed ignores each key.
void toolkit::KeyboardMoveStarted(Peer* window) {
    if (DialogWindow* dialog = DialogAt(window); dialog != nullptr) {
        dialog->StartKeyboardMove();
    }
}

void toolkit::MoveKeyPressed(MoveKey key) {
    if (DialogWindow* top = DialogWindow::Innermost(); top != nullptr) {
        top->MoveKeyPressed(key);
    }
}

// at is the wanted top left corner of the frame, not the pointer's place, because MoveTo takes
// frame coordinates, as the keyboard steps do.
void toolkit::WindowDragged(Peer* window, const Point& at) {
    if (DialogWindow* dialog = DialogAt(window);
        dialog != nullptr && dialog == DialogWindow::Innermost()) {
        dialog->MoveTo(at.x, at.y);
    }
}

void toolkit::WorkAreaChanged() {
    // Blocked windows are moved as well, so that they are within reach once those above them
    // close.
    for (DialogWindow* window = DialogWindow::Innermost(); window != nullptr;
         window = window->Below()) {
        window->KeepInWorkArea();
    }
}

void toolkit::Paint(Peer* window) {
    if (ws::Window* record = ws::Window::FromPeer(window); record != nullptr) {
        record->Send(WM_PAINT);
    }
}

// The toolkit shows what this answers. A peer without a field record keeps the proposed text, a
// blocked field goes back to its accepted text, and only a field taking input records the edit.
toolkit::FieldShows toolkit::FieldEdited(Peer* field, std::u16string_view proposed,
                                         std::size_t cursor, bool typed) {
    EditField* const edit = FieldOf(field);
    if (edit == nullptr) {
        return {std::u16string(proposed), cursor};
    }
    if (!TakesInput(*edit)) {
        return edit->Unedited(cursor);
    }
    return edit->Edited(proposed, cursor, typed);
}

// Nothing is returned, unlike FieldEdited: Paste writes the result to the toolkit's field itself.
void toolkit::FieldPasted(Peer* field, std::u16string_view text) {
    if (EditField* edit = FieldTakingInput(field); edit != nullptr) {
        edit->Paste(text);
    }
}

void toolkit::FieldUndo(Peer* field, bool redo) {
    if (EditField* edit = FieldTakingInput(field); edit != nullptr) {
        redo ? edit->Redo() : edit->Undo();
    }
}

// Uses the same test as FieldUndo, so a blocked field offers no undo or redo that would then do
// nothing.
bool toolkit::FieldCanUndo(Peer* field, bool redo) {
    const EditField* edit = FieldTakingInput(field);
    return edit != nullptr && (redo ? edit->CanRedo() : edit->CanUndo());
}
