#include "platform/qt/window_record.h"

#include <QPainter>

#include <unordered_map>

#include "codepage/code_page.h"
#include "platform/backend_interface/window_events.h"

namespace {

// The record of each widget that has one. A lookup here is a fraction of a cast
// across the widget's bases, and records need not be widgets.
std::unordered_map<const QWidget*, ws::Window*>& Records() {
    // Never destroyed: a record may outlive static destruction's start.
    static auto* const records = new std::unordered_map<const QWidget*, ws::Window*>;
    return *records;
}

}  // namespace

ws::Window::Window(QWidget& widget, int id) : m_widget(widget), m_id(id) {
    Records()[&widget] = this;
}

ws::Window::~Window() {
    Forget();
    if (m_pWnd != nullptr) {
        ws::WindowDestroyed(*m_pWnd, this);
    }
}

void ws::Window::Forget() {
    const auto found = Records().find(&m_widget);
    if (found != Records().end() && found->second == this) {
        Records().erase(found);
    }
}

ws::Window* ws::Window::FromWidget(const QWidget* widget) {
    const auto found = Records().find(widget);
    return found == Records().end() ? nullptr : found->second;
}

LRESULT ws::Window::Send(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pWnd != nullptr) {
        return ws::DeliverMessage(*m_pWnd, message, wParam, lParam);
    }
    return DefaultProcessing(message, wParam, lParam);
}

LRESULT ws::Window::DefaultProcessing(UINT, WPARAM, LPARAM) {
    return 0;
}

void ws::Window::SetText(std::string_view bytes) {
    m_kept = FieldBytes(bytes);
    ShowCaption(QString::fromStdU16String(m_kept.Shown()));
}

std::string ws::Window::Text() const {
    return m_kept.Edited(Utf16Of(Caption())).Bytes();
}

void ws::Window::ShowCaption(const QString& caption) {
    m_widget.setWindowTitle(caption);
}

QString ws::Window::Caption() const {
    return m_widget.windowTitle();
}

bool ws::Window::IsIconic() const {
    return m_minimisedClient.has_value() || m_widget.isMinimized();
}

QRect ws::Window::ClientRect() const {
    return m_minimisedClient ? QRect(QPoint(0, 0), *m_minimisedClient) : m_widget.rect();
}

void ws::Window::PaintMinimised(QSize client, QPainter& painter) {
    m_minimisedClient = client;
    m_lentPainter = &painter;
    Send(WM_PAINT);
    m_lentPainter = nullptr;
    m_minimisedClient.reset();
}

void ws::Window::PaintFromEvent() {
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
