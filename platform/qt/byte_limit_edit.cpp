#include "platform/qt/byte_limit_edit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/rules/byte_limit.h"
#include "platform/rules/dialog_defaults.h"
#include "platform/rules/field_bytes.h"

namespace {

BellRinger g_bellRinger = nullptr;

void RingBell() {
    if (g_bellRinger != nullptr) {
        g_bellRinger();
    } else {
        QApplication::beep();
    }
}

}  // namespace

BellRinger SetBellRinger(BellRinger ringer) {
    return std::exchange(g_bellRinger, ringer);
}

ByteLimitValidator::ByteLimitValidator(ByteLimitEdit& edit) : m_edit(edit) {}

QValidator::State ByteLimitValidator::validate(QString& input, int& pos) const {
    if (m_edit.m_settingText) {
        return Acceptable;
    }
    const QString& before = m_edit.m_acceptedText;
    // The edit replaced before[prefix, before.size() - suffix) with
    // input[prefix, input.size() - suffix); the cursor ends the inserted part.
    const FieldBytes::Unchanged unchanged = FieldBytes::UnchangedBy(
        Utf16Of(before), Utf16Of(input), static_cast<std::size_t>(std::max(pos, 0)));
    const auto prefix = static_cast<qsizetype>(unchanged.atStart);
    const auto suffix = static_cast<qsizetype>(unchanged.atEnd);
    const QStringView inserted = QStringView(input).mid(prefix, input.size() - suffix - prefix);
    if (inserted.isEmpty()) {
        return Acceptable;
    }
    // The edit took the place of before[prefix, before.size() - suffix).
    const FittedInsertion fitted = FitToByteLimit(Utf16Of(before), static_cast<std::size_t>(prefix),
                                                  static_cast<std::size_t>(before.size() - suffix),
                                                  m_edit.m_limit, Utf16Of(inserted));
    if (fitted.full) {
        m_edit.ReportFull();
    }
    const QString accepted = QString::fromStdU16String(fitted.text);
    if (accepted.size() == input.size() - suffix - prefix) {
        return Acceptable;
    }
    const QString result = input.left(prefix) + accepted + input.right(suffix);
    if (result == before) {
        // Nothing of the edit fits: the field stays as it was, and the
        // toolkit reports the refusal itself.
        return Invalid;
    }
    if (fitted.refused) {
        emit m_edit.m_field.inputRejected();
    }
    input = result;
    pos = static_cast<int>(prefix + accepted.size());
    return Acceptable;
}

ByteLimitEdit::ByteLimitEdit(QWidget& parent, int id)
    : ByteLimitEdit(*new QLineEdit(&parent), id) {}

ByteLimitEdit::ByteLimitEdit(QLineEdit& field, int id)
    : ControlRecord(field, id), m_field(field), m_validator(*this) {
    m_field.setValidator(&m_validator);
    m_field.installEventFilter(this);
    // Whatever is refused, the desktop's bell says so.
    connect(&m_field, &QLineEdit::inputRejected, this, [] { RingBell(); });
    connect(&m_field, &QLineEdit::textChanged, this, [this](const QString& text) {
        m_acceptedText = text;
        if (!m_settingText) {
            m_history.Edited(Utf16Of(text), m_field.cursorPosition(), m_typing);
        }
    });
}

void ByteLimitEdit::SetText(std::string_view bytes) {
    Show(QString::fromStdU16String(m_history.Reset(bytes)), -1);
}

std::string ByteLimitEdit::Text() const {
    return m_history.Current().bytes.Bytes();
}

void ByteLimitEdit::Undo() {
    const UndoHistory::State& state = m_history.Undo();
    Show(QString::fromStdU16String(state.bytes.Shown()), state.cursor);
}

void ByteLimitEdit::Redo() {
    const UndoHistory::State& state = m_history.Redo();
    Show(QString::fromStdU16String(state.bytes.Shown()), state.cursor);
}

void ByteLimitEdit::Show(const QString& text, int cursor) {
    m_settingText = true;
    m_field.setText(text);
    if (cursor >= 0) {
        m_field.setCursorPosition(cursor);
    }
    m_settingText = false;
    m_acceptedText = m_field.text();
}

void ByteLimitEdit::ReportFull() {
    if (ws::Window* parent = ws::Window::FromWidget(m_field.parentWidget())) {
        parent->Send(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(Id()), EN_MAXTEXT),
                     reinterpret_cast<LPARAM>(static_cast<ws::Window*>(this)));
    }
}

bool ByteLimitEdit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_field) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        return KeyPressed(*static_cast<QKeyEvent*>(event));
    }
    // Every edit reaches the field as an event of its own (a key, an input
    // method's commit, a drop, the menu that pastes), so what the last key was
    // says nothing about an edit that comes after any other event.
    m_typing = false;
    if (event->type() == QEvent::ContextMenu) {
        ExecEditMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return false;
}

bool ByteLimitEdit::KeyPressed(const QKeyEvent& key) {
    m_typing = false;
    if (key.matches(QKeySequence::Undo)) {
        Undo();
        return true;
    }
    if (key.matches(QKeySequence::Redo)) {
        Redo();
        return true;
    }
    // Typing is told apart from a paste that was cut to one character.
    const bool control = (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
    m_typing = !control && !key.text().isEmpty();
    return false;
}

void ByteLimitEdit::OpenEditMenu() {
    const QRect cursor = m_field.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    ExecEditMenu(m_field.mapToGlobal(cursor.bottomLeft()));
}

void ByteLimitEdit::ExecEditMenu(QPoint globalPosition) {
    // The toolkit's own menu, with undo and redo taken over by the field.
    const std::unique_ptr<QMenu> menu(m_field.createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        if (action->objectName() == u"edit-undo" || action->objectName() == u"edit-redo") {
            const bool undo = action->objectName() == u"edit-undo";
            // The action's one connection to the field is the toolkit's undo or redo.
            action->disconnect(&m_field);
            action->setEnabled(!m_field.isReadOnly() && (undo ? CanUndo() : CanRedo()));
            connect(action, &QAction::triggered, this, [this, undo] { undo ? Undo() : Redo(); });
        }
    }
    menu->exec(globalPosition);
}

LRESULT ByteLimitEdit::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case EM_LIMITTEXT:
            m_limit = RequestedByteLimit(wParam);
            return 0;
        case EM_SETSEL: {
            const SelectionRequest request = SelectionRequested(wParam, lParam);
            if (request.kind == SelectionRequest::All) {
                m_field.selectAll();
            } else if (request.kind == SelectionRequest::None) {
                m_field.deselect();
            } else {
                m_field.setSelection(request.start, request.end - request.start);
            }
            return 0;
        }
        default:
            return ws::Window::DefaultProcessing(message, wParam, lParam);
    }
}
