/*
 * Keeps a toolkit's line edit, its accepted text and its undo history in step. A user's edit
 * arrives as a whole proposed text in Edited or as an insertion in Paste; both fit the inserted
 * part to m_limit, report a refusal, and record the result in m_accepted and m_history. Edited
 * returns what to show and leaves the showing to its caller, while Paste, Undo, Redo and SetText
 * write to the toolkit through Show. m_accepted has to match what the field displays, because the
 * next edit is found by comparing against it.
 */
#include "platform/generic/edit_field.h"

#include <algorithm>

#include "platform/generic/toolkit_traits.h"
#include "platform/rules/byte_limit.h"
#include "platform/rules/dialog_defaults.h"
#include "platform/rules/field_bytes.h"

void EditField::SetText(std::string_view bytes) {
    Show(m_history.Reset(bytes, toolkit::SystemTraits().fieldHoldsLineBreaks
                                    ? FieldBytes::LineBreaks::AsThemselves
                                    : FieldBytes::LineBreaks::AsMarks),
         -1);
}

std::string EditField::Text() const {
    // Taken from the history's bytes rather than by encoding m_accepted, since decoding loses
    // bytes that are not valid in the code page.
    return m_history.Current().bytes.Bytes();
}

// A negative cursor leaves the selection to the toolkit; one past the end is cut to it, so 9 in a
// text of 5 units puts the caret at 5.
void EditField::Show(std::u16string_view text, int cursor) {
    m_accepted = text;
    toolkit::SetText(Peer(), text);
    if (cursor >= 0) {
        const auto caret = std::min(static_cast<std::size_t>(cursor), text.size());
        toolkit::Select(Peer(), caret, caret);
    }
}

// Edited and Paste both call this before they store the new text, so the field still holds the old
// one when the parent is told.
void EditField::Refused(bool full) {
    toolkit::RefusalCue(Peer(),
                        full ? toolkit::Refusal::FieldFull : toolkit::Refusal::NotInCodePage);
    if (full) {
        Parent()->Send(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(Id()), EN_MAXTEXT),
                       reinterpret_cast<LPARAM>(static_cast<ws::Window*>(this)));
    }
}

// With "abcd" accepted, a limit of 5 and "abXYZcd" proposed with the cursor at 5, prefix and
// suffix are 2 and the insertion is "XYZ". Only "X" fits, so the field shows "abXcd" with the
// caret at 3.
toolkit::FieldShows EditField::Edited(std::u16string_view proposed, std::size_t cursor,
                                      bool typed) {
    cursor = std::min(cursor, proposed.size());
    // The edit replaced accepted[prefix, size - suffix) with proposed[prefix, size - suffix);
    // the cursor ends the inserted part.
    const FieldBytes::Unchanged unchanged = FieldBytes::UnchangedBy(m_accepted, proposed, cursor);
    const std::size_t prefix = unchanged.atStart;
    const std::size_t suffix = unchanged.atEnd;
    const std::u16string_view inserted = proposed.substr(prefix, proposed.size() - suffix - prefix);
    toolkit::FieldShows shows{std::u16string(proposed), cursor};
    // A pure deletion skips the limit, so a text the program set beyond it can still be shortened.
    if (!inserted.empty()) {
        const FittedInsertion fitted =
            FitToByteLimit(m_accepted, prefix, m_accepted.size() - suffix, m_limit, inserted);
        if (fitted.text.size() != inserted.size()) {
            shows.text = std::u16string(proposed.substr(0, prefix)) + fitted.text +
                         std::u16string(proposed.substr(proposed.size() - suffix));
            shows.caret = prefix + fitted.text.size();
        }
        if (fitted.refused || fitted.full) {
            Refused(fitted.full);
        }
    }
    m_accepted = shows.text;
    m_history.Edited(shows.text, static_cast<int>(shows.caret), typed);
    return shows;
}

void EditField::Paste(std::u16string_view text) {
    toolkit::Selection selection = toolkit::SelectionOf(Peer());
    // The end is cut first and the start then to the end, which gives start <= end <= size; substr
    // throws for a start past the size.
    selection.end = std::min(selection.end, m_accepted.size());
    selection.start = std::min(selection.start, selection.end);
    const FittedInsertion fitted =
        FitToByteLimit(m_accepted, selection.start, selection.end, m_limit, text);
    if (fitted.refused || fitted.full) {
        Refused(fitted.full);
    }
    // With nothing selected and nothing that fits, the text is unchanged and no undo step is
    // recorded. With a selection, the paste still removes it.
    if (fitted.text.empty() && selection.start == selection.end) {
        return;
    }
    const std::u16string shown =
        m_accepted.substr(0, selection.start) + fitted.text + m_accepted.substr(selection.end);
    const auto caret = static_cast<int>(selection.start + fitted.text.size());
    Show(shown, caret);
    m_history.Edited(shown, caret, false);
}

// The restored text is not fitted to m_limit again, so an earlier, longer text comes back even
// after the limit was lowered.
void EditField::Undo() {
    const UndoHistory::State& state = m_history.Undo();
    Show(state.bytes.Shown(), state.cursor);
}

void EditField::Redo() {
    const UndoHistory::State& state = m_history.Redo();
    Show(state.bytes.Shown(), state.cursor);
}

LRESULT EditField::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case EM_LIMITTEXT:
            // Applies to later insertions only; the text already in the field is not cut.
            m_limit = RequestedByteLimit(wParam);
            return 0;
        case EM_SETSEL: {
            const SelectionRequest request = SelectionRequested(wParam, lParam);
            const std::size_t size = m_accepted.size();
            if (request.kind == SelectionRequest::All) {
                toolkit::Select(Peer(), 0, size);
            } else if (request.kind == SelectionRequest::None) {
                const std::size_t caret = std::min(toolkit::SelectionOf(Peer()).end, size);
                toolkit::Select(Peer(), caret, caret);
            } else {
                toolkit::Select(Peer(), std::min(request.start, size), std::min(request.end, size));
            }
            return 0;
        }
        default:
            return ws::Window::DefaultProcessing(message, wParam, lParam);
    }
}
