// What an edit field holds beneath the characters it shows: the bytes of every
// character, and the states the user can go back and forth between.
//
// The field shows byte text decoded, and a byte that is not valid GBK shows as
// U+FFFD, which cannot be turned back into that byte. So the bytes are kept
// per shown unit: an edit replaces only the bytes of the units it inserts or
// removes, and undo and redo return to whole earlier states, bytes included,
// instead of encoding the text that is shown again.
#pragma once

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class EditHistory {
  public:
    struct State {
        QString text;
        // The bytes behind text[i]; the second unit of a surrogate pair has none.
        std::vector<std::string> unitBytes;
        int cursor = 0;
    };

    // How many states undo can go back; older ones are forgotten.
    static constexpr std::size_t kDepth = 100;

    EditHistory();

    // The program sets the text: a new start with nothing to undo. Returns
    // the text to show.
    const QString& Reset(std::string_view bytes);

    // The user changed the shown text to text. Typing one character after
    // another is one step of undo; anything else is a step of its own.
    void Edited(const QString& text, int cursor, bool typed);

    bool CanUndo() const { return m_current > 0; }
    bool CanRedo() const { return m_current + 1 < m_states.size(); }
    // Steps back or forward; returns the state to show.
    const State& Undo();
    const State& Redo();

    const State& Current() const { return m_states[m_current]; }
    std::string Bytes() const;

  private:
    std::vector<State> m_states;
    std::size_t m_current = 0;
    bool m_typing = false;  // the current state ends a run of typed characters
};
