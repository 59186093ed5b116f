#include "platform/rules/undo_history.h"

#include <algorithm>
#include <utility>

#include "platform/rules/utf16_characters.h"

UndoHistory::UndoHistory() : m_states(1) {}

const std::u16string& UndoHistory::Reset(std::string_view bytes,
                                         FieldBytes::LineBreaks lineBreaks) {
    m_states.assign(1, State{FieldBytes(bytes, lineBreaks), 0});
    m_current = 0;
    m_typing = false;
    return m_states.front().bytes.Shown();
}

void UndoHistory::Edited(std::u16string_view shown, int cursor, bool typed) {
    const State& before = Current();
    const std::u16string& old = before.bytes.Shown();
    if (shown == old) {
        m_states[m_current].cursor = cursor;
        return;
    }
    // The cursor ends what the edit inserted.
    const auto insertedEnd = static_cast<std::size_t>(std::max(cursor, 0));
    State after{before.bytes.Edited(shown, insertedEnd), cursor};

    const FieldBytes::Unchanged unchanged = FieldBytes::UnchangedBy(old, shown, insertedEnd);
    const std::size_t prefix = unchanged.atStart;
    const std::size_t inserted = shown.size() - unchanged.atEnd - prefix;
    const bool oneCharacter = old.size() - unchanged.atEnd == prefix && inserted >= 1 &&
                              static_cast<std::size_t>(cursor) == prefix + inserted &&
                              CharacterLength(shown, prefix) == inserted;
    const bool typing = typed && oneCharacter;
    if (typing && m_typing && static_cast<std::size_t>(before.cursor) == prefix && m_current > 0) {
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

const UndoHistory::State& UndoHistory::Undo() {
    if (CanUndo()) {
        --m_current;
    }
    m_typing = false;
    return Current();
}

const UndoHistory::State& UndoHistory::Redo() {
    if (CanRedo()) {
        ++m_current;
    }
    m_typing = false;
    return Current();
}
