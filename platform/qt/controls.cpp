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
    explicit CheckBoxAccessible(CheckBox& box) : QAccessibleWidget(&box, QAccessible::CheckBox) {}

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
    CheckBox& Box() const { return *static_cast<CheckBox*>(widget()); }
};

QAccessibleInterface* AccessibleControl(const QString&, QObject* object) {
    if (auto* box = dynamic_cast<CheckBox*>(object)) {
        return new CheckBoxAccessible(*box);
    }
    return nullptr;
}

}  // namespace

PushButton::PushButton(QWidget& parent, int id) : QPushButton(&parent), ws::Window(*this, id) {
    // Enter is the dialog's to route, not the button's.
    setAutoDefault(false);
    ReportClicks(*this, *this);
}

void PushButton::ShowCaption(const QString& caption) {
    setText(caption);
}

QString PushButton::Caption() const {
    return text();
}

CheckBox::CheckBox(QWidget& parent, int id) : QCheckBox(&parent), ws::Window(*this, id) {
    static const bool kAccessibleInstalled = [] {
        QAccessible::installFactory(AccessibleControl);
        return true;
    }();
    (void)kAccessibleInstalled;
    ReportClicks(*this, *this);
}

void CheckBox::ShowCaption(const QString& caption) {
    setText(caption);
}

QString CheckBox::Caption() const {
    return text();
}

LRESULT CheckBox::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case BM_GETCHECK:
            return checkState() == Qt::Checked            ? BST_CHECKED
                   : checkState() == Qt::PartiallyChecked ? BST_INDETERMINATE
                                                          : BST_UNCHECKED;
        case BM_SETCHECK:
            setCheckState(wParam == BST_CHECKED         ? Qt::Checked
                          : wParam == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                        : Qt::Unchecked);
            return 0;
        default:
            return ws::Window::DefaultProcessing(message, wParam, lParam);
    }
}

StaticText::StaticText(QWidget& parent, int id) : QLabel(&parent), ws::Window(*this, id) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
}

void StaticText::ShowCaption(const QString& caption) {
    setText(caption);
}

QString StaticText::Caption() const {
    return text();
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
