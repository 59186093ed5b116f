// The window-system operations that are the page's own, beside the dialog manager's
// (platform/generic/window_system.cpp): resources, painting and the loop.
#include "platform/backend_interface/window_system.h"

#include "codepage/code_page.h"
#include "platform/generic/dialog_window.h"
#include "platform/web/event_pump.h"
#include "platform/web/icon_record.h"
#include "res/string_table.h"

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
    while (DialogWindow::Innermost() != nullptr) {
        PumpEvent(-1);
    }
}
