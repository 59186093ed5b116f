// What the window system does with a dialog's messages that nobody handled,
// and the toolkit's own closing routes brought to those messages.
#include "platform/qt/dialog_window.h"

#include <QCloseEvent>
#include <QPainter>
#include <QWindow>

#include "platform/qt/icon_record.h"
#include "platform/qt/paint_record.h"
#include "platform/rules/dialog_defaults.h"

void DialogWindow::Closing(QCloseEvent& event) {
    // The window manager's close button is the system menu's Close.
    event.ignore();
    Send(WM_SYSCOMMAND, SC_CLOSE, 0);
}

LRESULT DialogWindow::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (DialogDefaultFor(message, wParam)) {
        case DialogDefault::Close:
            Send(WM_CLOSE);
            return 0;
        case DialogDefault::Move:
            if (QWindow* handle = m_dialog->windowHandle()) {
                handle->startSystemMove();
            }
            return 0;
        case DialogDefault::KeyMenu:
            OpenSystemMenu(m_dialog->mapToGlobal(QPoint(0, 0)));
            return 0;
        case DialogDefault::CancelCommand:
            SendCommand(IDCANCEL);
            return 0;
        case DialogDefault::SetDefaultId:
            m_defaultId = LOWORD(wParam);
            ShowDefaultButton();
            return TRUE;
        case DialogDefault::SetIcon: {
            const std::size_t which = wParam == ICON_BIG ? 1 : 0;
            const HICON previous = m_icons[which];
            m_icons[which] = reinterpret_cast<HICON>(lParam);
            m_dialog->setWindowIcon(ToQIcon(m_icons[1] != nullptr ? m_icons[1] : m_icons[0]));
            return reinterpret_cast<LRESULT>(previous);
        }
        case DialogDefault::None:
            break;
    }
    if (message == WM_SYSCOMMAND) {
        return 0;
    }
    if (message == WM_ICONERASEBKGND) {
        const auto* context = reinterpret_cast<const ws::PaintContext*>(wParam);
        if (context != nullptr && context->Painter() != nullptr) {
            context->Painter()->fillRect(ClientRect(), m_dialog->palette().color(QPalette::Window));
        }
        return TRUE;
    }
    return ws::Window::DefaultProcessing(message, wParam, lParam);
}
