// The window-system operations over the page: a window is a record of an element
// the page draws (window_record.h), a dialog a DialogWindow built from its template.
#include "platform/backend_interface/window_system.h"

#include <memory>

#include "codepage/code_page.h"
#include "platform/backend_interface/window_events.h"
#include "platform/web/controls.h"
#include "platform/web/dialog_window.h"
#include "platform/web/icon_record.h"
#include "platform/web/menu_record.h"
#include "platform/web/message_box.h"
#include "res/dialog_template.h"
#include "res/string_table.h"

namespace {

DialogWindow* AsDialog(HWND window) {
    return dynamic_cast<DialogWindow*>(window);
}

TopWindow* WindowOf(HWND window) {
    if (auto* control = dynamic_cast<Control*>(window)) {
        return dynamic_cast<TopWindow*>(&control->Dialog());
    }
    return dynamic_cast<TopWindow*>(window);
}

}  // namespace

int ws::SystemMetric(int index) {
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
    // The innermost dialog: every window below it is inert.
    for (TopWindow* window = TopWindow::Innermost(); window != nullptr; window = window->Owner()) {
        if (auto* dialog = dynamic_cast<DialogWindow*>(window)) {
            return dialog;
        }
    }
    return nullptr;
}

HWND ws::ActiveWindow() {
    return TopWindow::Innermost();
}

HWND ws::DialogItem(HWND dialog, int id) {
    DialogWindow* window = AsDialog(dialog);
    return window != nullptr ? window->Item(id) : nullptr;
}

void ws::Focus(HWND window) {
    if (window != nullptr) {
        qd_focus(window->Element());
    }
}

bool ws::IsMinimised(HWND) {
    // A page is never minimised; its tab may only be hidden.
    return false;
}

RECT ws::ClientArea(HWND window) {
    if (TopWindow* top = WindowOf(window); top != nullptr && top == window) {
        std::int32_t size[2] = {};
        qd_client_size(top->Element(), size);
        return RECT{0, 0, size[0], size[1]};
    }
    return RECT{0, 0, 0, 0};
}

HMENU ws::SystemMenu(HWND window) {
    DialogWindow* dialog = AsDialog(window);
    return dialog != nullptr ? dialog->SystemMenu() : nullptr;
}

bool ws::AddMenuItem(HMENU menu, UINT flags, UINT_PTR id, std::string_view text) {
    if (menu == nullptr) {
        return false;
    }
    menu->items.push_back({flags, id, FromAnsi(text)});
    return true;
}

int ws::ShowMessageBox(HWND owner, std::string_view text, std::string_view caption, UINT type) {
    return ::ShowMessageBox(WindowOf(owner), FromAnsi(text), FromAnsi(caption), type);
}

INT_PTR ws::RunModalDialog(CDialog& dialog, int templateId, HWND owner, bool centre) {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(templateId);
    if (dialogTemplate == nullptr) {
        return -1;
    }
    auto window = std::make_unique<DialogWindow>(*dialogTemplate, WindowOf(owner), centre);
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

std::string ws::LoadStringResource(UINT id) {
    const char* text = FindString(id);
    return text == nullptr ? std::string() : codepage::Utf16ToAnsi(FromUtf8(text));
}

HICON ws::LoadIconResource(int id) {
    return ::LoadIconResource(id);
}

HDC ws::BeginPainting(HWND) {
    // Nothing paints a page's window by hand: it is never minimised.
    return nullptr;
}

void ws::EndPainting(HWND, HDC) {}

bool ws::PaintIcon(HDC, int, int, HICON) {
    return false;
}

void ws::RunMessageLoop() {
    while (TopWindow::Innermost() != nullptr) {
        PumpEvent(-1);
    }
}
