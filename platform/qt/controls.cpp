#include "platform/qt/controls.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

void ReportClicks(QAbstractButton& button, ws::Window& control) {
    QObject::connect(&button, &QAbstractButton::clicked, &button, [&control] {
        if (ws::Window* dialog = ws::Window::FromWidget(control.Widget().window())) {
            dialog->Send(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(control.Id()), BN_CLICKED),
                         reinterpret_cast<LPARAM>(&control));
        }
    });
}

// A screen reader's "toggle" on a check box is a click, as it is on the window
// system: the dialog hears BN_CLICKED. Qt's own toggle action flips the state
// without a click, so the dialog would never know.
class CheckBoxAccessible final : public QAccessibleWidget {
  public:
    explicit CheckBoxAccessible(QCheckBox& box) : QAccessibleWidget(&box, QAccessible::CheckBox) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && Box().accessibleName().isEmpty()) {
            return WithoutMnemonic(Box().text());
        }
        return QAccessibleWidget::text(kind);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = Box().checkState() == Qt::Checked;
        state.checkStateMixed = Box().checkState() == Qt::PartiallyChecked;
        return state;
    }

    QStringList actionNames() const override {
        return QStringList{toggleAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (action == toggleAction()) {
            if (Box().isEnabled()) {
                Box().click();
            }
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

  private:
    QCheckBox& Box() const { return *static_cast<QCheckBox*>(widget()); }
};

QAccessibleInterface* AccessibleControl(const QString&, QObject* object) {
    // Only the template's check boxes: a box of the toolkit's own keeps its behaviour.
    auto* box = qobject_cast<QCheckBox*>(object);
    if (box != nullptr && dynamic_cast<CheckBox*>(ws::Window::FromWidget(box)) != nullptr) {
        return new CheckBoxAccessible(*box);
    }
    return nullptr;
}

}  // namespace

PushButton::PushButton(QWidget& parent, int id) : PushButton(*new QPushButton(&parent), id) {}

PushButton::PushButton(QPushButton& button, int id) : ControlRecord(button, id), m_button(button) {
    // Enter is the dialog's to route, not the button's.
    m_button.setAutoDefault(false);
    ReportClicks(m_button, *this);
}

void PushButton::ShowCaption(const QString& caption) {
    m_button.setText(caption);
}

QString PushButton::Caption() const {
    return m_button.text();
}

CheckBox::CheckBox(QWidget& parent, int id) : CheckBox(*new QCheckBox(&parent), id) {}

CheckBox::CheckBox(QCheckBox& box, int id) : ControlRecord(box, id), m_box(box) {
    static const bool kAccessibleInstalled = [] {
        QAccessible::installFactory(AccessibleControl);
        return true;
    }();
    (void)kAccessibleInstalled;
    ReportClicks(m_box, *this);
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
        case BM_SETCHECK:
            m_box.setCheckState(wParam == BST_CHECKED         ? Qt::Checked
                                : wParam == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                              : Qt::Unchecked);
            return 0;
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
    QString plain;
    for (qsizetype at = 0; at < caption.size(); ++at) {
        if (caption[at] == u'&' && at + 1 < caption.size()) {
            ++at;
        }
        plain += caption[at];
    }
    return plain;
}
