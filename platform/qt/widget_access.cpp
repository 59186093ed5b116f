#include "platform/qt/widget_access.h"

#include "platform/qt/dialog_window.h"

QWidget* WidgetOf(const CWnd& window) {
    return window.m_hWnd != nullptr ? &window.m_hWnd->Widget() : nullptr;
}

QWidget* DialogItemWidget(const CWnd& dialog, int id) {
    auto* window = dynamic_cast<DialogWindow*>(dialog.m_hWnd);
    ws::Window* item = window != nullptr ? window->Item(id) : nullptr;
    return item != nullptr ? &item->Widget() : nullptr;
}

int ControlId(const QWidget* widget) {
    const ws::Window* control = ws::Window::FromWidget(widget);
    return control != nullptr ? control->Id() : 0;
}

void PaintMinimised(CWnd& window, QSize client, QPainter& painter) {
    if (window.m_hWnd != nullptr) {
        window.m_hWnd->PaintMinimised(client, painter);
    }
}
