/*
 * Wraps Qt's push button, check box and label as controls addressed by id and driven by messages.
 * Text crosses as bytes, through FromAnsi going in and ToAnsi coming out. A click on either button
 * type becomes a WM_COMMAND to the window that holds it, while check state travels through
 * CheckBox::DefaultProcessing.
 */
#include "platform/controls.h"

namespace {

// The dialog is looked up at click time, and nothing is sent when the top-level widget has no
// NativeWindow. Both callers pass one object as button and control, so the captured reference
// lives as long as the connection.
void ReportClicks(QAbstractButton& button, NativeWindow& control) {
    QObject::connect(&button, &QAbstractButton::clicked, &button, [&control] {
        if (NativeWindow* dialog = NativeWindow::FromWidget(control.Widget().window())) {
            dialog->Send(WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(control.Id()), BN_CLICKED),
                         reinterpret_cast<LPARAM>(&control));
        }
    });
}

}  // namespace

PushButton::PushButton(QWidget& parent, int id) : QPushButton(&parent), NativeWindow(*this, id) {
    // Enter is the dialog's to route, not the button's.
    setAutoDefault(false);
    ReportClicks(*this, *this);
}

void PushButton::SetText(std::string_view bytes) {
    setText(FromAnsi(bytes));
}

std::string PushButton::Text() const {
    return ToAnsi(text());
}

CheckBox::CheckBox(QWidget& parent, int id) : QCheckBox(&parent), NativeWindow(*this, id) {
    ReportClicks(*this, *this);
}

void CheckBox::SetText(std::string_view bytes) {
    setText(FromAnsi(bytes));
}

std::string CheckBox::Text() const {
    return ToAnsi(text());
}

// BM_SETCHECK reports no command, because setCheckState does not emit clicked; an unknown wParam
// clears the box.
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
            return NativeWindow::DefaultProcessing(message, wParam, lParam);
    }
}

StaticText::StaticText(QWidget& parent, int id) : QLabel(&parent), NativeWindow(*this, id) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(true);
}

void StaticText::SetText(std::string_view bytes) {
    setText(FromAnsi(bytes));
}

std::string StaticText::Text() const {
    return ToAnsi(text());
}

// Copies the character after an ampersand unexamined, so "&Save && Exit" becomes "Save & Exit"; a
// trailing ampersand is kept.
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
