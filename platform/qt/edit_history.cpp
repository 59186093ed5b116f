#include "platform/qt/edit_history.h"

#include <algorithm>
#include <utility>

#include "platform/codepage/code_page.h"

namespace {

void Append(EditHistory::State& state, std::u16string_view shown, std::string bytes) {
    if (shown.empty()) {
        shown = u"\uFFFD";
    }
    state.text.append(QStringView(shown.data(), static_cast<qsizetype>(shown.size())));
    state.unitBytes.push_back(std::move(bytes));
    state.unitBytes.resize(state.unitBytes.size() + shown.size() - 1);
}

// Splits byte text into its characters: a pair of bytes where the two decode
// to one character, else a single byte. What is not a GBK character shows as
// U+FFFD, so that the user sees it is not text.
void AppendBytes(EditHistory::State& state, std::string_view bytes) {
    for (std::size_t at = 0; at < bytes.size();) {
        std::size_t length = 1;
        if (static_cast<unsigned char>(bytes[at]) >= 0x80 && at + 1 < bytes.size()) {
            const std::u16string pair = AnsiToUtf16(bytes.substr(at, 2), u'\xFFFF');
            if (pair.size() == 1 && pair.front() != u'\xFFFF') {
                length = 2;
            }
        }
        const std::string_view character = bytes.substr(at, length);
        Append(state, IsValidAnsi(character) ? AnsiToUtf16(character) : u"\uFFFD",
               std::string(character));
        at += length;
    }
}

// Text the user typed or pasted takes its bytes from the code page.
void AppendTyped(EditHistory::State& state, QStringView text) {
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype length =
            at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate() ? 2
                                                                                                : 1;
        const std::u16string_view character(reinterpret_cast<const char16_t*>(text.utf16()) + at,
                                            static_cast<std::size_t>(length));
        Append(state, character, Utf16ToAnsi(character));
        at += length;
    }
}

}  // namespace

EditHistory::EditHistory() : m_states(1) {}

const QString& EditHistory::Reset(std::string_view bytes) {
    State state;
    AppendBytes(state, bytes);
    m_states.assign(1, std::move(state));
    m_current = 0;
    m_typing = false;
    return m_states.front().text;
}

void EditHistory::Edited(const QString& text, int cursor, bool typed) {
    const State& before = Current();
    if (text == before.text) {
        m_states[m_current].cursor = cursor;
        return;
    }
    const qsizetype oldSize = before.text.size();
    const qsizetype newSize = text.size();
    qsizetype prefix = 0;
    while (prefix < std::min(oldSize, newSize) && before.text[prefix] == text[prefix]) {
        ++prefix;
    }
    qsizetype suffix = 0;
    while (suffix < std::min(oldSize, newSize) - prefix &&
           before.text[oldSize - 1 - suffix] == text[newSize - 1 - suffix]) {
        ++suffix;
    }
    // Half a surrogate pair is not a character of its own.
    if (prefix > 0 && before.text[prefix - 1].isHighSurrogate()) {
        --prefix;
    }
    if (suffix > 0 && before.text[oldSize - suffix].isLowSurrogate()) {
        --suffix;
    }

    State after;
    after.cursor = cursor;
    after.text = before.text.left(prefix);
    after.unitBytes.assign(before.unitBytes.begin(), before.unitBytes.begin() + prefix);
    AppendTyped(after, QStringView(text).mid(prefix, newSize - suffix - prefix));
    after.text += before.text.right(suffix);
    after.unitBytes.insert(after.unitBytes.end(), before.unitBytes.end() - suffix,
                           before.unitBytes.end());

    const qsizetype inserted = newSize - suffix - prefix;
    const bool oneCharacter = oldSize - suffix == prefix && inserted >= 1 && inserted <= 2 &&
                              cursor == prefix + inserted &&
                              (inserted == 1 || text[prefix].isHighSurrogate());
    const bool typing = typed && oneCharacter;
    if (typing && m_typing && before.cursor == prefix && m_current > 0) {
        m_states[m_current] = std::move(after);
        return;
    }
    m_states.erase(m_states.begin() + static_cast<std::ptrdiff_t>(m_current) + 1, m_states.end());
    m_states.push_back(std::move(after));
    if (m_states.size() > kDepth + 1) {
        m_states.erase(m_states.begin());
    }
    m_current = m_states.size() - 1;
    m_typing = typing;
}

const EditHistory::State& EditHistory::Undo() {
    if (CanUndo()) {
        --m_current;
    }
    m_typing = false;
    return Current();
}

const EditHistory::State& EditHistory::Redo() {
    if (CanRedo()) {
        ++m_current;
    }
    m_typing = false;
    return Current();
}

std::string EditHistory::Bytes() const {
    std::string bytes;
    for (const std::string& unit : Current().unitBytes) {
        bytes += unit;
    }
    return bytes;
}
