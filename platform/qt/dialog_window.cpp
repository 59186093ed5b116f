// The dialog window itself: its frame, and how the window system finds it and
// its controls. Its other jobs each have a file named dialog_window_*.cpp.
#include "platform/qt/dialog_window.h"

#include <QApplication>

#include "platform/qt/controls.h"
#include "platform/qt/dialog_face.h"
#include "platform/qt/qt_strings.h"
#include "res/template_styles.h"

namespace {

// A modal frame: a title bar with the close button only.
constexpr Qt::WindowFlags kModalFrame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

QWidget* Owner(QWidget* owner) {
    return owner == nullptr ? nullptr : owner->window();
}

}  // namespace

DialogWindow::DialogWindow(const DialogTemplate& dialogTemplate, QWidget* owner, bool centre)
    : QDialog(Owner(owner), kModalFrame),
      ws::Window(*this, dialogTemplate.id),
      m_template(dialogTemplate),
      m_units(DialogFont(dialogTemplate)),
      m_hasSystemMenu((dialogTemplate.style & template_style::kSysMenu) != 0),
      m_centre(centre),
      // What a modal frame's system menu offers: it cannot be resized,
      // minimised or maximised.
      m_systemMenuItems{{
          {MF_STRING, SC_MOVE, FromResource(FindQtString(IDS_SYSTEM_MOVE))},
          {MF_STRING, SC_CLOSE, FromResource(FindQtString(IDS_SYSTEM_CLOSE))},
      }} {
    setFont(m_units.Font());
    setWindowTitle(FromResource(dialogTemplate.title));
    setFixedSize(m_units.ToPixels(0, 0, dialogTemplate.cx, dialogTemplate.cy).size());
    setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    CreateControls();
}

DialogWindow::~DialogWindow() {
    // A control's record goes before its widget, as the dialog's own record goes
    // before the dialog's widget: nothing reaches a record whose widget is half gone.
    for (QObject* child : children()) {
        delete dynamic_cast<ControlRecord*>(FromWidget(qobject_cast<QWidget*>(child)));
    }
}

DialogWindow* DialogWindow::Focused() {
    // The topmost modal dialog holds the focus: every window below it is
    // blocked, even while the window manager has yet to activate it.
    if (auto* dialog = dynamic_cast<DialogWindow*>(QApplication::activeModalWidget())) {
        return dialog;
    }
    if (QWidget* focus = QApplication::focusWidget()) {
        if (auto* dialog = dynamic_cast<DialogWindow*>(focus->window())) {
            return dialog;
        }
    }
    return dynamic_cast<DialogWindow*>(QApplication::activeWindow());
}

ws::Window* DialogWindow::Item(int id) const {
    for (QObject* child : children()) {
        ws::Window* control = ws::Window::FromWidget(qobject_cast<QWidget*>(child));
        if (control != nullptr && control->Id() == id) {
            return control;
        }
    }
    return nullptr;
}

void DialogWindow::End(int result) {
    m_ended = true;
    done(result);
}

void DialogWindow::paintEvent(QPaintEvent*) {
    PaintFromEvent();
}
