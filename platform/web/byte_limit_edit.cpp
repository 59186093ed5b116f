#include "platform/web/byte_limit_edit.h"

#include <algorithm>
#include <utility>

#include "platform/rules/byte_limit.h"
#include "platform/rules/dialog_defaults.h"
#include "platform/web/dom.h"

namespace {

RefusalCue g_refusalCue = nullptr;

struct Selection {
    std::size_t start;
    std::size_t end;
};

Selection SelectionOf(int element, std::size_t size) {
    std::int32_t range[2] = {};
    qd_selection(element, range);
    const auto start = std::min(static_cast<std::size_t>(std::max(range[0], 0)), size);
    const auto end = std::min(static_cast<std::size_t>(std::max(range[1], range[0])), size);
    return {start, end};
}

}  // namespace

RefusalCue SetRefusalCue(RefusalCue cue) {
    return std::exchange(g_refusalCue, cue);
}

void ByteLimitEdit::SetText(std::string_view bytes) {
    Show(m_history.Reset(bytes), -1);
}

std::string ByteLimitEdit::Text() const {
    return m_history.Current().bytes.Bytes();
}

void ByteLimitEdit::Show(std::u16string_view text, int cursor) {
    dom::SetText(Element(), text);
    if (cursor >= 0) {
        qd_select(Element(), cursor, cursor);
    }
    m_accepted = text;
}

void ByteLimitEdit::Refused(bool full) {
    if (g_refusalCue != nullptr) {
        g_refusalCue();
    } else {
        qd_refuse_cue(Element());
    }
    if (full) {
        Dialog().Send(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(Id()), EN_MAXTEXT),
                      reinterpret_cast<LPARAM>(static_cast<ws::Window*>(this)));
    }
}

void ByteLimitEdit::Changed() {
    const std::u16string value = dom::Text(Element());
    if (value == m_accepted) {
        return;
    }
    const std::size_t cursor = SelectionOf(Element(), value.size()).end;
    const FieldBytes::Unchanged unchanged = FieldBytes::UnchangedBy(m_accepted, value, cursor);
    const std::size_t prefix = unchanged.atStart;
    const std::size_t suffix = unchanged.atEnd;
    const std::u16string_view inserted =
        std::u16string_view(value).substr(prefix, value.size() - suffix - prefix);
    std::u16string shown = value;
    std::size_t caret = cursor;
    if (!inserted.empty()) {
        const FittedInsertion fitted =
            FitToByteLimit(m_accepted, prefix, m_accepted.size() - suffix, m_limit, inserted);
        if (fitted.text.size() != inserted.size()) {
            shown = value.substr(0, prefix) + fitted.text + value.substr(value.size() - suffix);
            caret = prefix + fitted.text.size();
        }
        if (fitted.refused || fitted.full) {
            Refused(fitted.full);
        }
    }
    if (shown != value) {
        Show(shown, static_cast<int>(caret));
    }
    m_accepted = shown;
    if (shown != m_history.Current().bytes.Shown()) {
        m_history.Edited(shown, static_cast<int>(caret), true);
    }
}

void ByteLimitEdit::Paste(std::u16string_view text) {
    const Selection selection = SelectionOf(Element(), m_accepted.size());
    const FittedInsertion fitted =
        FitToByteLimit(m_accepted, selection.start, selection.end, m_limit, text);
    if (fitted.refused || fitted.full) {
        Refused(fitted.full);
    }
    if (fitted.text.empty() && selection.start == selection.end) {
        return;
    }
    const std::u16string shown =
        m_accepted.substr(0, selection.start) + fitted.text + m_accepted.substr(selection.end);
    const auto caret = static_cast<int>(selection.start + fitted.text.size());
    Show(shown, caret);
    m_history.Edited(shown, caret, false);
}

void ByteLimitEdit::Undo() {
    const UndoHistory::State& state = m_history.Undo();
    Show(state.bytes.Shown(), state.cursor);
}

void ByteLimitEdit::Redo() {
    const UndoHistory::State& state = m_history.Redo();
    Show(state.bytes.Shown(), state.cursor);
}

LRESULT ByteLimitEdit::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case EM_LIMITTEXT:
            m_limit = RequestedByteLimit(wParam);
            return 0;
        case EM_SETSEL: {
            const SelectionRequest request = SelectionRequested(wParam, lParam);
            const auto size = static_cast<int>(m_accepted.size());
            if (request.kind == SelectionRequest::All) {
                qd_select(Element(), 0, size);
            } else if (request.kind == SelectionRequest::None) {
                std::int32_t range[2] = {};
                qd_selection(Element(), range);
                qd_select(Element(), range[1], range[1]);
            } else {
                qd_select(Element(), std::min(request.start, size), std::min(request.end, size));
            }
            return 0;
        }
        default:
            return ws::Window::DefaultProcessing(message, wParam, lParam);
    }
}
