#include "platform/generic/window_record.h"

#include <unordered_map>

#include "codepage/code_page.h"
#include "platform/backend_interface/window_events.h"
#include "platform/rules/utf16_characters.h"

namespace {

// The resources' texts are ours and well-formed; anything else becomes U+FFFD.
std::u16string DecodeUtf8(std::string_view utf8) {
    std::u16string text;
    text.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        auto character = static_cast<char32_t>(length == 1 ? lead : lead & (0x3F >> (length - 1)));
        bool wellFormed = lead < 0x80 || (lead >= 0xC2 && lead <= 0xF4);
        for (std::size_t more = 1; more < length; ++more) {
            const auto next =
                at + more < utf8.size() ? static_cast<unsigned char>(utf8[at + more]) : 0;
            wellFormed = wellFormed && (next & 0xC0) == 0x80;
            character = (character << 6) | (next & 0x3F);
        }
        at += wellFormed ? length : 1;
        if (!wellFormed || character > 0x10FFFF) {
            text.push_back(u'\uFFFD');
        } else if (character >= 0x10000) {
            const SurrogatePair pair = SurrogatesOf(character);
            text.push_back(pair.high);
            text.push_back(pair.low);
        } else {
            text.push_back(static_cast<char16_t>(character));
        }
    }
    return text;
}

// Never destroyed: a record may outlive static destruction's start.
std::unordered_map<const toolkit::Peer*, ws::Window*>& Records() {
    static auto* const records = new std::unordered_map<const toolkit::Peer*, ws::Window*>;
    return *records;
}

}  // namespace

ws::Window::Window(toolkit::Peer* peer, int id, Window* parent)
    : m_peer(peer), m_id(id), m_parent(parent) {
    Records()[peer] = this;
}

ws::Window::~Window() {
    Forget();
    if (m_pWnd != nullptr) {
        ws::WindowDestroyed(*m_pWnd, this);
    }
}

void ws::Window::Forget() {
    const auto found = Records().find(m_peer);
    if (found != Records().end() && found->second == this) {
        Records().erase(found);
    }
}

ws::Window* ws::Window::FromPeer(const toolkit::Peer* peer) {
    if (peer == nullptr) {
        return nullptr;
    }
    const auto found = Records().find(peer);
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
    m_resourceText.reset();
    m_kept = FieldBytes(bytes);
    ShowCaption(m_kept.Shown());
}

void ws::Window::SetResourceText(std::u16string_view text) {
    m_resourceText = std::u16string(text);
    ShowCaption(text);
}

std::string ws::Window::Text() const {
    // Nobody but the program changes a caption, so its bytes are what it set.
    return m_resourceText ? codepage::Utf16ToAnsi(*m_resourceText) : m_kept.Bytes();
}

void ws::Window::ShowCaption(std::u16string_view caption) {
    toolkit::SetText(m_peer, caption);
}

std::u16string FromAnsi(std::string_view bytes) {
    return codepage::AnsiToWindowText(bytes);
}

std::u16string FromUtf8(const char* utf8) {
    return utf8 == nullptr ? std::u16string() : DecodeUtf8(utf8);
}
