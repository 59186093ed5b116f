// An edit field holding byte text in the system code page: an <input> whose
// every change goes through the framework's byte limit and byte store.
//
// The browser edits the field itself (typing, a drop, an input method's commit,
// autofill, a spelling fix); once it has, the field compares the new value with
// the one it accepted, lets the limit cut what was inserted and puts back what
// the limit does not take. A paste is taken whole from the clipboard event, so
// that it ends at its first line break as in the window system's single-line
// field, rather than as the browser joins the lines. An input method's
// composition counts only once it commits. A refusal, or an edit cut short,
// flashes the field's frame (the desktop rings its bell); one that the limit cut
// or refused tells the parent EN_MAXTEXT. Undo and redo are the field's own.
#pragma once

#include <cstddef>
#include <string>

#include "platform/rules/undo_history.h"
#include "platform/web/controls.h"

// What shows a refusal: the field's flash, unless a test watches in its place.
// Returns the one it replaces; nullptr is the flash.
using RefusalCue = void (*)();
RefusalCue SetRefusalCue(RefusalCue cue);

class ByteLimitEdit final : public Control {
  public:
    // The window system's limit before EM_LIMITTEXT.
    static constexpr std::size_t kDefaultLimit = 32767;

    using Control::Control;

    void SetText(std::string_view bytes) override;
    std::string Text() const override;
    LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The browser changed the value.
    void Changed();
    // A paste of text at the selection.
    void Paste(std::u16string_view text);
    void Undo();
    void Redo();

  private:
    void Show(std::u16string_view text, int cursor);
    void Refused(bool full);

    std::size_t m_limit = kDefaultLimit;
    UndoHistory m_history;
    std::u16string m_accepted;  // the value as the field last accepted it
};
