// The window-system operations over Qt Widgets: a window is a widget that is
// also its ws::Window record, a dialog a DialogWindow built from its template.
#include "platform/backend_interface/window_system.h"

#include <QApplication>
#include <QFile>
#include <QPainter>

#include <memory>

#include "platform/backend_interface/window_events.h"
#include "platform/qt/ansi_strings.h"
#include "platform/qt/dialog_window.h"
#include "platform/qt/icon_record.h"
#include "platform/qt/menu_record.h"
#include "platform/qt/message_box.h"
#include "platform/qt/paint_record.h"
#include "platform/qt/process.h"
#include "platform/qt/window_record.h"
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
    return DialogWindow::Focused();
}

HWND ws::ActiveWindow() {
    // Only the program's own windows have a handle here; the toolkit makes no others
    // that a box could open over.
    return ws::Window::FromWidget(QApplication::activeWindow());
}

HWND ws::DialogItem(HWND dialog, int id) {
    DialogWindow* window = AsDialog(dialog);
    return window != nullptr ? window->Item(id) : nullptr;
}

void ws::Focus(HWND window) {
    if (window != nullptr) {
        window->Widget().setFocus(Qt::OtherFocusReason);
    }
}

bool ws::IsMinimised(HWND window) {
    return window != nullptr && window->IsIconic();
}

RECT ws::ClientArea(HWND window) {
    const QRect client = window != nullptr ? window->ClientRect() : QRect();
    return RECT{0, 0, client.width(), client.height()};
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
    return ::ShowMessageBox(owner != nullptr ? &owner->Widget() : nullptr, FromAnsi(text),
                            FromAnsi(caption), type);
}

INT_PTR ws::RunModalDialog(CDialog& dialog, int templateId, HWND owner, bool centre) {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(templateId);
    if (dialogTemplate == nullptr) {
        return -1;
    }
    auto window = std::make_unique<DialogWindow>(
        *dialogTemplate, owner != nullptr ? &owner->Widget() : nullptr, centre);
    if (ws::DialogCreated(dialog, window.get())) {
        window->FocusFirstTabStop();
    }
    window->RunModal();
    const INT_PTR result = window->Ended() ? window->Dialog().result() : -1;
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
    const char* bytes = FindAnsiString(id);
    return bytes == nullptr ? std::string() : std::string(bytes);
}

HICON ws::LoadIconResource(int id) {
    return ::LoadIconResource(id);
}

HDC ws::BeginPainting(HWND window) {
    // A widget can only be painted from its own paint event; any other paint
    // draws nothing rather than upsetting the toolkit.
    if (window == nullptr) {
        return new ws::PaintContext(nullptr);
    }
    if (window->PaintTarget() != nullptr) {
        return new ws::PaintContext(window->PaintTarget());
    }
    if (window->InPaintEvent()) {
        return new ws::PaintContext(window->Widget());
    }
    return new ws::PaintContext(nullptr);
}

void ws::EndPainting(HWND, HDC context) {
    delete context;
}

bool ws::PaintIcon(HDC context, int x, int y, HICON icon) {
    if (context == nullptr || context->Painter() == nullptr || icon == nullptr) {
        return false;
    }
    context->Painter()->drawImage(QPoint(x, y), icon->image);
    return true;
}

std::string ws::ExecutablePath() {
    return CurrentExecutablePath();
}

bool ws::FileExists(const std::string& path) {
    return QFile::exists(QString::fromLocal8Bit(path));
}

std::string ws::FileNameToText(std::string_view fileName) {
    return ToAnsi(QString::fromLocal8Bit(fileName.data(), static_cast<qsizetype>(fileName.size())));
}

void ws::RunMessageLoop() {
    QApplication::exec();
}
