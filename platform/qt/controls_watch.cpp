#include "platform/qt/controls_watch.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <memory>
#include <unordered_map>
#include <utility>

#include "platform/generic/toolkit_events.h"
#include "platform/qt/bell.h"
#include "platform/qt/key_names.h"
#include "platform/qt/peers.h"

namespace {

BellRinger g_bellRinger = nullptr;

std::unordered_map<const QWidget*, ControlWatch*>& Watches() {
    static auto* const watches = new std::unordered_map<const QWidget*, ControlWatch*>;
    return *watches;
}

}  // namespace

BellRinger SetBellRinger(BellRinger ringer) {
    return std::exchange(g_bellRinger, ringer);
}

void RingBell() {
    if (g_bellRinger != nullptr) {
        g_bellRinger();
    } else {
        QApplication::beep();
    }
}

ControlWatch::ControlWatch(QWidget& control, toolkit::ControlKind kind)
    : QObject(&control), m_control(control), m_kind(kind) {
    Watches()[&control] = this;
    m_control.installEventFilter(this);
    auto* button = qobject_cast<QAbstractButton*>(&control);
    if (button == nullptr) {
        return;
    }
    connect(button, &QAbstractButton::clicked, this,
            [this] { toolkit::Clicked(PeerOf(&m_control)); });
    if (kind != toolkit::ControlKind::CheckBox) {
        return;
    }
    // A screen reader's "toggle" is a click, as it is on the window system: the dialog
    // hears BN_CLICKED. The toolkit's toggle action flips the state with no click, so a
    // flip that no press led to, and that the program did not ask for, is reported as
    // one. Every click, by mouse, key or program, presses the box before it flips it and
    // releases it after.
    connect(button, &QAbstractButton::pressed, this, [this] { m_pressed = true; });
    connect(button, &QAbstractButton::released, this, [this] { m_pressed = false; });
    connect(button, &QAbstractButton::toggled, this, [this] {
        if (!m_pressed && !m_setting) {
            toolkit::Clicked(PeerOf(&m_control));
        }
    });
}

ControlWatch::~ControlWatch() {
    Watches().erase(&m_control);
}

ControlWatch* ControlWatch::Of(const QWidget* control) {
    const auto found = Watches().find(control);
    return found == Watches().end() ? nullptr : found->second;
}

bool ControlWatch::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &m_control) {
        return false;
    }
    FieldValidator* const validator = m_validator;
    if (event->type() == QEvent::KeyPress) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (validator != nullptr) {
            validator->SetTyping(false);
        }
        if (KeyPressed(key)) {
            return true;
        }
        if (validator != nullptr) {
            // Typing is told apart from a paste that was cut to one character.
            const bool control = (key.modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) != 0;
            validator->SetTyping(!control && !key.text().isEmpty());
        }
        return false;
    }
    if (validator == nullptr) {
        return false;
    }
    // Every edit reaches the field as an event of its own (a key, an input method's
    // commit, a drop, the menu that pastes), so what the last key was says nothing about
    // an edit that comes after any other event.
    validator->SetTyping(false);
    if (event->type() == QEvent::ContextMenu) {
        ExecEditMenu(static_cast<QLineEdit&>(m_control),
                     static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return false;
}

bool ControlWatch::KeyPressed(const QKeyEvent& key) {
    toolkit::Peer* const peer = PeerOf(&m_control);
    if (m_kind == toolkit::ControlKind::EditField) {
        if (key.matches(QKeySequence::Undo) || key.matches(QKeySequence::Redo)) {
            toolkit::FieldUndo(peer, key.matches(QKeySequence::Redo));
            return true;
        }
    }
    const std::optional<DialogKey> dialogKey = DialogKeyOf(key.key());
    return dialogKey && toolkit::KeyPressed(peer, *dialogKey, HeldModifiers(key.modifiers()));
}

FieldValidator::FieldValidator(QLineEdit& field, ControlWatch& watch)
    : QValidator(&field), m_field(field), m_watch(watch) {}

QValidator::State FieldValidator::validate(QString& input, int& pos) const {
    if (m_watch.Setting()) {
        return Acceptable;
    }
    const toolkit::FieldShows shows = toolkit::FieldEdited(
        PeerOf(&m_field), Utf16Of(input), static_cast<std::size_t>(std::max(pos, 0)), m_typing);
    if (Utf16Of(input) != std::u16string_view(shows.text)) {
        input = QString::fromStdU16String(shows.text);
        pos = static_cast<int>(shows.caret);
    }
    return Acceptable;
}

void WatchControl(QWidget& control, toolkit::ControlKind kind, bool tabStop) {
    if (kind == toolkit::ControlKind::StaticText || kind == toolkit::ControlKind::StaticIcon) {
        control.setFocusPolicy(Qt::NoFocus);
    } else {
        control.setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    }
    auto* watch = new ControlWatch(control, kind);
    if (auto* field = qobject_cast<QLineEdit*>(&control)) {
        auto* validator = new FieldValidator(*field, *watch);
        field->setValidator(validator);
        watch->SetValidator(*validator);
    }
}

void ExecEditMenu(QLineEdit& field, QPoint globalPosition) {
    // The toolkit's own menu, with undo and redo taken over by the field.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    toolkit::Peer* const peer = PeerOf(&field);
    for (QAction* action : menu->actions()) {
        if (action->objectName() == u"edit-undo" || action->objectName() == u"edit-redo") {
            const bool redo = action->objectName() == u"edit-redo";
            // The action's one connection to the field is the toolkit's undo or redo.
            action->disconnect(&field);
            action->setEnabled(!field.isReadOnly() && toolkit::FieldCanUndo(peer, redo));
            QObject::connect(action, &QAction::triggered, &field,
                             [peer, redo] { toolkit::FieldUndo(peer, redo); });
        }
    }
    menu->exec(globalPosition);
}
