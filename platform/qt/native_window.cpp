#include "platform/qt/native_window.h"

#include <QPainter>

#include "codepage/code_page.h"
#include "platform/backend_interface/window_events.h"

NativeWindow::Window(QWidget& widget, int id) : m_widget(widget), m_id(id) {}

NativeWindow::~Window() {
    if (m_pWnd != nullptr) {
        ws::WindowDestroyed(*m_pWnd, this);
    }
}

NativeWindow* NativeWindow::FromWidget(const QWidget* widget) {
    return widget == nullptr ? nullptr : dynamic_cast<NativeWindow*>(const_cast<QWidget*>(widget));
}

LRESULT NativeWindow::Send(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pWnd != nullptr) {
        return ws::DeliverMessage(*m_pWnd, message, wParam, lParam);
    }
    return DefaultProcessing(message, wParam, lParam);
}

LRESULT NativeWindow::DefaultProcessing(UINT, WPARAM, LPARAM) {
    return 0;
}

void NativeWindow::SetText(std::string_view bytes) {
    m_kept = FieldBytes(bytes);
    ShowCaption(QString::fromStdU16String(m_kept.Shown()));
}

std::string NativeWindow::Text() const {
    return m_kept.Edited(Utf16Of(Caption())).Bytes();
}

void NativeWindow::ShowCaption(const QString& caption) {
    m_widget.setWindowTitle(caption);
}

QString NativeWindow::Caption() const {
    return m_widget.windowTitle();
}

bool NativeWindow::IsIconic() const {
    return m_minimisedClient.has_value() || m_widget.isMinimized();
}

QRect NativeWindow::ClientRect() const {
    return m_minimisedClient ? QRect(QPoint(0, 0), *m_minimisedClient) : m_widget.rect();
}

void NativeWindow::PaintMinimised(QSize client, QPainter& painter) {
    m_minimisedClient = client;
    m_lentPainter = &painter;
    Send(WM_PAINT);
    m_lentPainter = nullptr;
    m_minimisedClient.reset();
}

void NativeWindow::PaintFromEvent() {
    m_inPaintEvent = true;
    Send(WM_PAINT);
    m_inPaintEvent = false;
}

QString FromAnsi(std::string_view bytes) {
    return QString::fromStdU16String(codepage::AnsiToWindowText(bytes));
}

std::u16string_view Utf16Of(QStringView text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

std::string ToAnsi(const QString& text) {
    return codepage::Utf16ToAnsi(Utf16Of(text));
}

QString FromResource(const char* utf8) {
    return utf8 == nullptr ? QString() : QString::fromUtf8(utf8);
}
