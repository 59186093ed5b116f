/*
 * Leads from the program's window objects to the Qt widgets behind them, and back, through each
 * window's peer.
 */
#include "platform/qt/widget_access.h"

#include "platform/generic/dialog_window.h"
#include "platform/qt/peers.h"
#include "platform/qt/top_level.h"

QWidget* WidgetOf(const CWnd& window) {
    return window.m_hWnd != nullptr ? WidgetOf(window.m_hWnd->Peer()) : nullptr;
}

QWidget* DialogItemWidget(const CWnd& dialog, int id) {
    // Another kind of window, or none yet, makes the cast null and so the result.
    auto* window = dynamic_cast<DialogWindow*>(dialog.m_hWnd);
    ws::Window* item = window != nullptr ? window->Item(id) : nullptr;
    return item != nullptr ? WidgetOf(item->Peer()) : nullptr;
}

ws::Window* RecordOf(const QWidget* widget) {
    return ws::Window::FromPeer(PeerOf(const_cast<QWidget*>(widget)));
}

void PaintMinimised(CWnd& window, QSize client, QPainter& painter) {
    // A window not yet created has no record, so nothing is painted.
    if (TopLevel* top = TopLevel::Of(WidgetOf(window))) {
        top->PaintMinimised(client, painter);
    }
}
