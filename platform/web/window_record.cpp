#include "platform/web/window_record.h"

#include <unordered_map>

#include "codepage/code_page.h"
#include "platform/backend_interface/window_events.h"
#include "platform/web/dom.h"

namespace {

std::unordered_map<int, ws::Window*>& Records() {
    static auto* const records = new std::unordered_map<int, ws::Window*>;
    return *records;
}

}  // namespace

ws::Window::Window(int element, int id) : m_element(element), m_id(id) {
    Records()[element] = this;
}

ws::Window::~Window() {
    Records().erase(m_element);
    if (m_pWnd != nullptr) {
        ws::WindowDestroyed(*m_pWnd, this);
    }
}

ws::Window* ws::Window::FromElement(int element) {
    const auto found = Records().find(element);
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
    ShowCaption(m_kept.Shown());
}

std::string ws::Window::Text() const {
    return m_kept.Edited(Caption()).Bytes();
}

void ws::Window::ShowCaption(std::u16string_view caption) {
    dom::SetText(m_element, caption);
}

std::u16string ws::Window::Caption() const {
    return dom::Text(m_element);
}

std::u16string FromAnsi(std::string_view bytes) {
    return codepage::AnsiToWindowText(bytes);
}

std::u16string FromUtf8(const char* utf8) {
    return utf8 == nullptr ? std::u16string() : dom::LastText(qd_from_utf8(utf8));
}
