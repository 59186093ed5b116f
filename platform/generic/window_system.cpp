// The window-system operations the dialog manager answers for the toolkits that have
// none of their own: windows are its records, dialogs and boxes its DialogWindows.
#include "platform/backend_interface/window_system.h"

#include <memory>

#include "platform/backend_interface/window_events.h"
#include "platform/generic/dialog_window.h"
#include "platform/generic/message_box.h"
#include "res/dialog_template.h"

namespace {

DialogWindow* AsDialog(HWND window) {
    return dynamic_cast<DialogWindow*>(window);
}

}  // namespace

int ws::SystemMetric(int index) {
    // An icon is 32 x 32, as the icon resource is.
    return index == SM_CXICON || index == SM_CYICON ? 32 : 0;
}

CWnd* ws::AttachedObject(HWND window) {
    return window != nullptr ? window->Wnd() : nullptr;
}

void ws::AttachObject(HWND window, CWnd* object) {
    if (window != nullptr) {
        window->Attach(object);
    }
}

LRESULT ws::Send(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return window != nullptr ? window->Send(message, wParam, lParam) : 0;
}

LRESULT ws::DefaultProcessing(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return window != nullptr ? window->DefaultProcessing(message, wParam, lParam) : 0;
}

void ws::SetText(HWND window, std::string_view text) {
    if (window != nullptr) {
        window->SetText(text);
    }
}

std::string ws::Text(HWND window) {
    return window != nullptr ? window->Text() : std::string();
}

HWND ws::FocusedDialog() {
    // The innermost dialog that is not a box: every window below it is blocked. The
    // modal stack says so at once, whenever the toolkit's window manager activates it.
    for (DialogWindow* window = DialogWindow::Innermost(); window != nullptr;
         window = window->Owner()) {
        if (!window->IsMessageBox()) {
            return window;
        }
    }
    return nullptr;
}

HWND ws::ActiveWindow() {
    return DialogWindow::Innermost();
}

HWND ws::DialogItem(HWND dialog, int id) {
    DialogWindow* window = AsDialog(dialog);
    return window != nullptr ? window->Item(id) : nullptr;
}

void ws::Focus(HWND window) {
    if (window != nullptr) {
        toolkit::Focus(window->Peer());
    }
}

bool ws::IsMinimised(HWND window) {
    return window != nullptr && toolkit::IsMinimised(window->Peer());
}

RECT ws::ClientArea(HWND window) {
    return window != nullptr ? toolkit::ClientArea(window->Peer()) : RECT{0, 0, 0, 0};
}

HMENU ws::SystemMenu(HWND window) {
    DialogWindow* dialog = AsDialog(window);
    return dialog != nullptr ? dialog->SystemMenu() : nullptr;
}

bool ws::AddMenuItem(HMENU menu, UINT flags, UINT_PTR id, std::string_view text) {
    if (menu == nullptr) {
        return false;
    }
    menu->items.push_back({flags, id, std::string(text)});
    return true;
}

int ws::ShowMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type) {
    return RunMessageBox(WindowOf(owner), FromAnsi(text), FromAnsi(caption), type);
}

INT_PTR ws::RunModalDialog(CDialog& dialog, int templateId, HWND owner, bool centre) {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(templateId);
    if (dialogTemplate == nullptr) {
        return -1;
    }
    std::unique_ptr<DialogWindow> window =
        DialogWindow::FromTemplate(*dialogTemplate, WindowOf(owner), centre);
    if (ws::DialogCreated(dialog, window.get())) {
        window->FocusFirstTabStop();
    }
    window->RunModal();
    const INT_PTR result = window->Ended() ? window->Result() : -1;
    // Destroying the window detaches the dialog object and every control's object.
    window.reset();
    return result;
}

void ws::EndModalDialog(HWND dialog, int result) {
    if (DialogWindow* window = AsDialog(dialog)) {
        window->End(result);
    }
}
