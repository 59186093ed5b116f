// An edit field holding byte text in the system code page, on a toolkit's own line
// edit.
//
// The field shows its bytes decoded. Its limit is in bytes, as the window system
// counts it for code-page text: every user edit (typing, an input method's commit,
// paste, drop, the browser's own insertions) is cut to what fits, never half a
// character, and characters GBK cannot represent are refused rather than turned into
// "?". A refusal, or an edit cut short, gives the toolkit's refusal cue (the desktop's
// bell), and one that the limit cut or refused tells the parent EN_MAXTEXT, as the
// window system's field does. As in a single-line field of the window system, a
// pasted text ends at its first line break. Text the program sets is neither cut nor
// checked; the field gives back exactly its bytes, including bytes that are not valid
// GBK, except where the user has inserted or removed characters. Undo and redo are the
// field's own, so that they survive an edit that was cut or filtered and restore bytes
// too.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/generic/controls.h"
#include "platform/rules/undo_history.h"

class EditField final : public Control {
  public:
    // The window system's limit before EM_LIMITTEXT.
    static constexpr std::size_t kDefaultLimit = 32767;

    using Control::Control;

    void SetText(std::string_view bytes) override;
    std::string Text() const override;
    LRESULT DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The user's edit would show `proposed`: what the field shows instead.
    toolkit::FieldShows Edited(std::u16string_view proposed, std::size_t cursor, bool typed);
    // An edit the field does not take: it shows what it showed.
    toolkit::FieldShows Unedited(std::size_t cursor) const {
        return {m_accepted, std::min(cursor, m_accepted.size())};
    }
    void Paste(std::u16string_view text);
    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    void Undo();
    void Redo();

  private:
    void Show(std::u16string_view text, int cursor);
    void Refused(bool full);

    std::size_t m_limit = kDefaultLimit;
    UndoHistory m_history;
    std::u16string m_accepted;  // the text as the field last accepted it
};
