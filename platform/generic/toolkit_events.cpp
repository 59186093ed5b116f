// The toolkit's events, brought to the records they happened on.
#include "platform/generic/toolkit_events.h"

#include "platform/generic/dialog_window.h"
#include "platform/generic/edit_field.h"
#include "platform/generic/toolkit_traits.h"

namespace {

DialogWindow* DialogAt(toolkit::Peer* window) {
    return dynamic_cast<DialogWindow*>(ws::Window::FromPeer(window));
}

EditField* FieldOf(toolkit::Peer* field) {
    return dynamic_cast<EditField*>(ws::Window::FromPeer(field));
}

}  // namespace

bool toolkit::KeyPressed(Peer* focus, DialogKey key, unsigned modifiers) {
    ws::Window* const record = ws::Window::FromPeer(focus);
    DialogWindow* const window = WindowOf(record);
    DialogWindow* const top = DialogWindow::Innermost();
    if (window == nullptr || window != top) {
        // The keyboard belongs to the active window, wherever the focus strayed.
        return top != nullptr && top->KeyPressed(*top, key, modifiers);
    }
    return window->KeyPressed(*record, key, modifiers);
}

void toolkit::Clicked(Peer* control) {
    auto* record = dynamic_cast<Control*>(ws::Window::FromPeer(control));
    if (record != nullptr && &DialogOf(*record) == DialogWindow::Innermost()) {
        record->ReportClick();
    }
}

void toolkit::CloseAsked(Peer* window) {
    if (DialogWindow* dialog = DialogAt(window); dialog != nullptr) {
        // The title bar's close button is the system menu's Close.
        dialog->Send(WM_SYSCOMMAND, SC_CLOSE, 0);
    }
}

void toolkit::SystemMenuAsked(Peer* window, const Point* at) {
    if (DialogWindow* dialog = DialogAt(window); dialog != nullptr) {
        dialog->OpenSystemMenu(at);
    }
}

void toolkit::BackgroundMenuAsked(Peer* window, const Point& at) {
    DialogWindow* const dialog = DialogAt(window);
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

void toolkit::Paint(Peer* window) {
    if (ws::Window* record = ws::Window::FromPeer(window); record != nullptr) {
        record->Send(WM_PAINT);
    }
}

toolkit::FieldShows toolkit::FieldEdited(Peer* field, std::u16string_view proposed,
                                         std::size_t cursor, bool typed) {
    if (EditField* edit = FieldOf(field); edit != nullptr) {
        return edit->Edited(proposed, cursor, typed);
    }
    return {std::u16string(proposed), cursor};
}

void toolkit::FieldPasted(Peer* field, std::u16string_view text) {
    if (EditField* edit = FieldOf(field); edit != nullptr) {
        edit->Paste(text);
    }
}

void toolkit::FieldUndo(Peer* field, bool redo) {
    if (EditField* edit = FieldOf(field); edit != nullptr) {
        redo ? edit->Redo() : edit->Undo();
    }
}

bool toolkit::FieldCanUndo(Peer* field, bool redo) {
    const EditField* edit = FieldOf(field);
    return edit != nullptr && (redo ? edit->CanRedo() : edit->CanUndo());
}
