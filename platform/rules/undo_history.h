// The edit field's own undo and redo, of whole states, bytes included, so that they
// survive an edit that was cut or filtered and bring back bytes that are not GBK,
// instead of encoding the text that is shown again. One history for every backend
// whose field is not the window system's own.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rules/field_bytes.h"

class UndoHistory {
  public:
    struct State {
        FieldBytes bytes;
        int cursor = 0;
    };

    // How many states undo can go back; older ones are forgotten.
    static constexpr std::size_t kDepth = 100;

    UndoHistory();

    // The program sets the text: a new start with nothing to undo. Returns the text to
    // show, its line breaks shown as the field shows them.
    const std::u16string& Reset(std::string_view bytes, FieldBytes::LineBreaks lineBreaks =
                                                            FieldBytes::LineBreaks::AsThemselves);

    // The user changed the shown text to text. Typing one character after another is
    // one step of undo; anything else is a step of its own.
    void Edited(std::u16string_view shown, int cursor, bool typed);

    bool CanUndo() const { return m_current > 0; }
    bool CanRedo() const { return m_current + 1 < m_states.size(); }
    // Steps back or forward; returns the state to show.
    const State& Undo();
    const State& Redo();

    const State& Current() const { return m_states[m_current]; }

  private:
    std::vector<State> m_states;
    std::size_t m_current = 0;
    bool m_typing = false;  // the current state ends a run of typed characters
};
