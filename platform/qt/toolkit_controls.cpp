// The dialog manager's controls as stock widgets, each with its ControlWatch beside it.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

#include "platform/generic/toolkit.h"
#include "platform/qt/bell.h"
#include "platform/qt/controls_watch.h"
#include "platform/qt/icon_record.h"
#include "platform/qt/peers.h"
#include "platform/rules/mnemonics.h"
#include "platform/vocabulary/win_types.h"

namespace {

// Null when the peer's widget is not a line edit, so each caller tests the result before using it.
QLineEdit* FieldOf(toolkit::Peer* peer) {
    return qobject_cast<QLineEdit*>(WidgetOf(peer));
}

// The program sets a control's state: its watch takes none of it for the user's.
class Setting {
  public:
    // A widget without a watch gives null here, and the guard then does nothing.
    explicit Setting(QWidget& control) : m_watch(ControlWatch::Of(&control)) {
        if (m_watch != nullptr) {
            // The earlier value is kept, not assumed false, so guards can nest: an inner one puts
            // back true and only the outermost puts back false.
            m_was = m_watch->Setting();
            m_watch->SetSetting(true);
        }
    }
    ~Setting() {
        if (m_watch != nullptr) {
            m_watch->SetSetting(m_was);
        }
    }
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

  private:
    ControlWatch* m_watch;
    bool m_was = false;
};

}  // namespace

// The control becomes a child of the window's widget, which owns and deletes it. The place is in
// the parent's client coordinates, and a border matters only to an edit field.
toolkit::Peer* toolkit::CreateControl(Peer* window, ControlKind kind, const ws::Rect& place,
                                      bool border, bool tabStop) {
    QWidget* const parent = WidgetOf(window);
    QWidget* control = nullptr;
    switch (kind) {
        case ControlKind::EditField: {
            auto* field = new QLineEdit(parent);
            field->setFrame(border);
            control = field;
            break;
        }
        case ControlKind::CheckBox:
            control = new QCheckBox(parent);
            // Without this a right click on the box would pass up to the window, whose event
            // filter would take it for a click on the background and ask for that menu.
            control->setContextMenuPolicy(Qt::PreventContextMenu);
            break;
        case ControlKind::PushButton: {
            auto* button = new QPushButton(parent);
            // Enter is the dialog manager's to route, not the button's.
            button->setAutoDefault(false);
            button->setContextMenuPolicy(Qt::PreventContextMenu);
            control = button;
            break;
        }
        case ControlKind::StaticText:
        case ControlKind::StaticIcon: {
            auto* label = new QLabel(parent);
            // A QLabel guesses the format by default, and text that looks like markup would lose
            // its tags on screen.
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            control = label;
            break;
        }
    }
    // The right and bottom edges lie just outside the control: {10, 20, 110, 43} makes it 100 wide
    // and 23 high at (10, 20).
    control->setGeometry(place.left, place.top, place.right - place.left, place.bottom - place.top);
    WatchControl(*control, kind, tabStop);
    return PeerOf(control);
}

// A line edit has no caption of its own, so assistive tools read this name instead.
void toolkit::NameField(Peer* field, Peer*, std::u16string_view name) {
    WidgetOf(field)->setAccessibleName(ToQString(name));
}

void toolkit::SetText(Peer* peer, std::u16string_view text) {
    QWidget* const widget = WidgetOf(peer);
    const QString shown = ToQString(text);
    if (widget->isWindow()) {
        widget->setWindowTitle(shown);
    } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        // setText() emits textChanged just as typing does; the guard has to be alive across the
        // call for the watch to tell them apart.
        const Setting setting(*field);
        field->setText(shown);
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(shown);  // the toolkit draws the "&" marks itself
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A QLabel without a buddy would draw the "&" itself. Text() therefore reads a label back
        // without its mark, while a button's text keeps it.
        label->setText(QString::fromStdU16String(WithoutMnemonic(text)));
    }
}

std::u16string toolkit::Text(Peer* peer) {
    QWidget* const widget = WidgetOf(peer);
    QString text;
    if (widget->isWindow()) {
        text = widget->windowTitle();
    } else if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        text = field->text();
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        text = button->text();
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        text = label->text();
    }
    // The result is a string of its own, so it outlives the local QString; a widget of none of
    // these kinds gives an empty one.
    return std::u16string(Utf16Of(text));
}

void toolkit::SetImage(Peer* control, const ws::Icon* icon) {
    auto* label = qobject_cast<QLabel*>(WidgetOf(control));
    if (label != nullptr && icon != nullptr) {
        label->setPixmap(QPixmap::fromImage(icon->image));
        // The label takes the size of the image in place of the one given to CreateControl; its
        // top left corner stays.
        label->resize(icon->image.size());
    }
}

void toolkit::SetEnabled(Peer* peer, bool enabled) {
    WidgetOf(peer)->setEnabled(enabled);
}

bool toolkit::IsEnabled(Peer* peer) {
    // Also false for a control whose window is disabled, since Qt passes the disabled state down
    // to children.
    return WidgetOf(peer)->isEnabled();
}

void toolkit::SetVisible(Peer* peer, bool visible) {
    WidgetOf(peer)->setVisible(visible);
}

bool toolkit::IsVisible(Peer* peer) {
    // A control of a window yet to show counts as shown when it would show with it.
    QWidget* const widget = WidgetOf(peer);
    return widget->isWindow() ? widget->isVisible() : !widget->isHidden();
}

void toolkit::SetCheck(Peer* box, int state) {
    auto* checkBox = qobject_cast<QCheckBox*>(WidgetOf(box));
    if (checkBox == nullptr) {
        return;
    }
    const Setting setting(*checkBox);
    // A state other than the two named here clears the box. Check() maps the three states back the
    // same way.
    checkBox->setCheckState(state == BST_CHECKED         ? Qt::Checked
                            : state == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                         : Qt::Unchecked);
}

int toolkit::Check(Peer* box) {
    auto* checkBox = qobject_cast<QCheckBox*>(WidgetOf(box));
    if (checkBox == nullptr) {
        // A peer that is no check box reads as unchecked, so the caller cannot tell the two apart.
        return BST_UNCHECKED;
    }
    return checkBox->checkState() == Qt::Checked            ? BST_CHECKED
           : checkBox->checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE
                                                            : BST_UNCHECKED;
}

void toolkit::ShowDefault(Peer* button, bool isDefault) {
    if (auto* pushButton = qobject_cast<QPushButton*>(WidgetOf(button))) {
        // This changes how the button is marked. Enter does not reach QDialog's own default button
        // handling, because the window's event filter takes the key press first.
        pushButton->setDefault(isDefault);
    }
}

void toolkit::Focus(Peer* peer) {
    if (peer != nullptr) {
        // With this reason a QLineEdit keeps its selection and caret; a Tab reason would make it
        // select all its text.
        WidgetOf(peer)->setFocus(Qt::OtherFocusReason);
    }
}

toolkit::Peer* toolkit::Focused() {
    return PeerOf(QApplication::focusWidget());
}

// Offsets count UTF-16 units and the end is exclusive: "ell" selected in "Hello" gives {1, 4}. A
// bare caret is an empty range, start equal to end.
toolkit::Selection toolkit::SelectionOf(Peer* field) {
    const QLineEdit* edit = FieldOf(field);
    if (edit == nullptr) {
        return {0, 0};
    }
    // selectionStart() is -1 when nothing is selected, which would turn into a huge offset in the
    // cast below.
    if (!edit->hasSelectedText()) {
        const auto cursor = static_cast<std::size_t>(edit->cursorPosition());
        return {cursor, cursor};
    }
    const auto start = static_cast<std::size_t>(edit->selectionStart());
    return {start, start + static_cast<std::size_t>(edit->selectedText().size())};
}

// Takes the same offsets SelectionOf gives, but Qt wants a length: 1 and 4 become setSelection(1,
// 3). An empty range only places the caret.
void toolkit::Select(Peer* field, std::size_t start, std::size_t end) {
    if (QLineEdit* edit = FieldOf(field)) {
        if (start == end) {
            edit->deselect();
            edit->setCursorPosition(static_cast<int>(start));
        } else {
            edit->setSelection(static_cast<int>(start), static_cast<int>(end - start));
        }
    }
}

void toolkit::OpenEditMenu(Peer* field) {
    if (QLineEdit* edit = FieldOf(field)) {
        // The rectangle is in the field's own coordinates, hence the mapping to the screen. The
        // menu opens just under the text caret, wherever the mouse may be.
        const QRect cursor = edit->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        ExecEditMenu(*edit, edit->mapToGlobal(cursor.bottomLeft()));
    }
}

// Each kind of refusal sounds the same bell, whichever window it comes from.
void toolkit::RefusalCue(Peer*, Refusal) {
    RingBell();
}

void toolkit::CallAttention(Peer* window) {
    RingBell();
    // Qt does nothing here when the window is already active; otherwise the mark stays until it is
    // activated.
    QApplication::alert(WidgetOf(window));
}
