// The dialog window itself: its frame, and how the window system finds it and
// its controls. Its other jobs each have a file named dialog_window_*.cpp.
#include "platform/qt/dialog_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>

#include "platform/qt/controls.h"
#include "platform/qt/dialog_face.h"
#include "platform/qt/qt_strings.h"
#include "platform/rules/system_texts.h"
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
    : DialogWindow(std::make_unique<QDialog>(Owner(owner), kModalFrame), dialogTemplate,
                   owner != nullptr, centre) {}

DialogWindow::DialogWindow(std::unique_ptr<QDialog> dialog, const DialogTemplate& dialogTemplate,
                           bool modalToOwner, bool centre)
    : ws::Window(*dialog, dialogTemplate.id),
      m_dialog(std::move(dialog)),
      m_template(dialogTemplate),
      m_units(DialogFont(dialogTemplate)),
      m_hasSystemMenu((dialogTemplate.style & template_style::kSysMenu) != 0),
      m_centre(centre),
      // What a modal frame's system menu offers: it cannot be resized,
      // minimised or maximised.
      m_systemMenuItems{{
          {MF_STRING, SC_MOVE, FromResource(FindSystemText(IDS_SYSTEM_MOVE))},
          {MF_STRING, SC_CLOSE, FromResource(FindSystemText(IDS_SYSTEM_CLOSE))},
      }} {
    m_dialog->setFont(m_units.Font());
    m_dialog->setWindowTitle(FromResource(dialogTemplate.title));
    m_dialog->setFixedSize(m_units.ToPixels(0, 0, dialogTemplate.cx, dialogTemplate.cy).size());
    m_dialog->setWindowModality(modalToOwner ? Qt::WindowModal : Qt::ApplicationModal);
    m_dialog->installEventFilter(this);
    CreateControls();
}

DialogWindow::~DialogWindow() {
    // A control's record goes before its widget, as the dialog's own record goes
    // before the dialog's widget: nothing reaches a record whose widget is half gone.
    for (QObject* child : m_dialog->children()) {
        delete dynamic_cast<ControlRecord*>(FromWidget(qobject_cast<QWidget*>(child)));
    }
    m_dialog->removeEventFilter(this);
    Forget();
    m_dialog.reset();
}

DialogWindow* DialogWindow::Focused() {
    // The topmost modal dialog holds the focus: every window below it is
    // blocked, even while the window manager has yet to activate it.
    if (auto* dialog = dynamic_cast<DialogWindow*>(FromWidget(QApplication::activeModalWidget()))) {
        return dialog;
    }
    if (QWidget* focus = QApplication::focusWidget()) {
        if (auto* dialog = dynamic_cast<DialogWindow*>(FromWidget(focus->window()))) {
            return dialog;
        }
    }
    return dynamic_cast<DialogWindow*>(FromWidget(QApplication::activeWindow()));
}

ws::Window* DialogWindow::Item(int id) const {
    for (QObject* child : m_dialog->children()) {
        ws::Window* control = ws::Window::FromWidget(qobject_cast<QWidget*>(child));
        if (control != nullptr && control->Id() == id) {
            return control;
        }
    }
    return nullptr;
}

void DialogWindow::End(int result) {
    m_ended = true;
    m_dialog->done(result);
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_dialog.get()) {
        return DialogEvent(*event);
    }
    if (event->type() == QEvent::KeyPress) {
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            return HandleKey(*static_cast<QKeyEvent*>(event), *widget);
        }
    }
    return false;
}

bool DialogWindow::DialogEvent(QEvent& event) {
    switch (event.type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            PlaceAgainWhileFraming();
            return false;
        case QEvent::KeyPress:
            // Keys no control took, and none of the dialog manager's: ignored, as
            // a plain window ignores them, not a QDialog's Escape and Enter.
            if (!HandleKey(static_cast<QKeyEvent&>(event), *m_dialog)) {
                event.ignore();
            }
            return true;
        case QEvent::Close:
            Closing(static_cast<QCloseEvent&>(event));
            return true;
        case QEvent::ContextMenu:
            OpenSystemMenu(static_cast<QContextMenuEvent&>(event).globalPos());
            return true;
        case QEvent::Paint:
            PaintFromEvent();
            return true;
        default:
            return false;
    }
}
