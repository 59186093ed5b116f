#include "platform/qt/controls.h"

#include <utility>

#include "platform/rules/mnemonics.h"

namespace {

// What the dialog hears of a click.
void ReportClick(ws::Window& control) {
    if (ws::Window* dialog = ws::Window::FromWidget(control.Widget().window())) {
        dialog->Send(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(control.Id()), BN_CLICKED),
                     reinterpret_cast<LPARAM>(&control));
    }
}

}  // namespace

PushButton::PushButton(QWidget& parent, int id) : PushButton(*new QPushButton(&parent), id) {}

PushButton::PushButton(QPushButton& button, int id) : ControlRecord(button, id), m_button(button) {
    // Enter is the dialog's to route, not the button's.
    m_button.setAutoDefault(false);
    connect(&m_button, &QAbstractButton::clicked, this, [this] { ReportClick(*this); });
}

void PushButton::ShowCaption(const QString& caption) {
    m_button.setText(caption);
}

QString PushButton::Caption() const {
    return m_button.text();
}

CheckBox::CheckBox(QWidget& parent, int id) : CheckBox(*new QCheckBox(&parent), id) {}

CheckBox::CheckBox(QCheckBox& box, int id) : ControlRecord(box, id), m_box(box) {
    connect(&m_box, &QAbstractButton::clicked, this, [this] { ReportClick(*this); });
    // A screen reader's "toggle" is a click, as it is on the window system: the
    // dialog hears BN_CLICKED. The toolkit's toggle action flips the state with no
    // click, so a flip that no press led to, and that the program did not ask
    // for, is reported as one. Every click, by mouse, key or program, presses
    // the box before it flips it and releases it after.
    connect(&m_box, &QAbstractButton::pressed, this, [this] { m_pressed = true; });
    connect(&m_box, &QAbstractButton::released, this, [this] { m_pressed = false; });
    connect(&m_box, &QAbstractButton::toggled, this, [this] {
        if (!m_pressed && !m_settingCheck) {
            ReportClick(*this);
        }
    });
}

void CheckBox::ShowCaption(const QString& caption) {
    m_box.setText(caption);
}

QString CheckBox::Caption() const {
    return m_box.text();
}

LRESULT CheckBox::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case BM_GETCHECK:
            return m_box.checkState() == Qt::Checked            ? BST_CHECKED
                   : m_box.checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE
                                                                : BST_UNCHECKED;
        case BM_SETCHECK: {
            const bool setting = std::exchange(m_settingCheck, true);
            m_box.setCheckState(wParam == BST_CHECKED         ? Qt::Checked
                                : wParam == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                              : Qt::Unchecked);
            m_settingCheck = setting;
            return 0;
        }
        default:
            return ws::Window::DefaultProcessing(message, wParam, lParam);
    }
}

StaticText::StaticText(QWidget& parent, int id) : StaticText(*new QLabel(&parent), id) {}

StaticText::StaticText(QLabel& label, int id) : ControlRecord(label, id), m_label(label) {
    m_label.setTextFormat(Qt::PlainText);
    m_label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label.setWordWrap(true);
}

void StaticText::ShowCaption(const QString& caption) {
    m_label.setText(caption);
}

QString StaticText::Caption() const {
    return m_label.text();
}

QString WithoutMnemonic(const QString& caption) {
    return QString::fromStdU16String(::WithoutMnemonic(Utf16Of(caption)));
}
