#include "platform/qt/dialog_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>
#include <QWindow>

#include <vector>

#include "platform/backend_interface/window_events.h"
#include "platform/qt/byte_limit_edit.h"
#include "platform/qt/controls.h"
#include "platform/qt/dialog_face.h"
#include "platform/qt/frame_placement.h"
#include "platform/qt/icon_resource.h"
#include "platform/qt/paint_context.h"
#include "platform/qt/qt_strings.h"
#include "res/resource_ids.h"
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
      NativeWindow(*this, dialogTemplate.id),
      m_template(dialogTemplate),
      m_units(DialogFont(dialogTemplate)),
      m_hasSystemMenu((dialogTemplate.style & template_style::kSysMenu) != 0),
      m_centre(centre) {
    setFont(m_units.Font());
    setWindowTitle(FromResource(dialogTemplate.title));
    setFixedSize(m_units.ToPixels(0, 0, dialogTemplate.cx, dialogTemplate.cy).size());
    setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    ResetSystemMenu();
    CreateControls();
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

void DialogWindow::CreateControls() {
    QString lastLabel;
    std::vector<QWidget*> tabStops;
    for (const DialogItemTemplate& item : m_template.items) {
        const QString text = FromResource(item.text);
        const QString windowClass = FromResource(item.windowClass).toLower();
        NativeWindow* control = nullptr;
        QRect geometry = m_units.ToPixels(item.x, item.y, item.cx, item.cy);
        if (windowClass == u"edit") {
            auto* edit = new ByteEdit(*this, item.id);
            edit->setFrame((item.style & template_style::kBorder) != 0);
            edit->SetText(ToAnsi(text));
            // A reader names a field by the label before it, as the window system does.
            edit->setAccessibleName(lastLabel);
            control = edit;
        } else if (windowClass == u"button" && (item.style & template_style::kButtonKindMask) ==
                                                   template_style::kAutoCheckBox) {
            auto* box = new CheckBox(*this, item.id);
            box->setText(text);
            box->setContextMenuPolicy(Qt::PreventContextMenu);
            control = box;
        } else if (windowClass == u"button") {
            auto* button = new PushButton(*this, item.id);
            button->setText(text);
            button->setContextMenuPolicy(Qt::PreventContextMenu);
            if ((item.style & template_style::kButtonKindMask) == template_style::kDefPushButton) {
                m_defaultId = static_cast<UINT>(item.id);
            }
            control = button;
        } else {
            auto* label = new StaticText(*this, item.id);
            if ((item.style & template_style::kStaticKindMask) == template_style::kStaticIcon) {
                // An icon static takes the icon's own size.
                const HICON icon = LoadIconResource(item.imageId);
                if (icon != nullptr) {
                    label->setPixmap(QPixmap::fromImage(icon->image));
                    geometry.setSize(icon->image.size());
                }
            } else {
                const bool prefix = (item.style & template_style::kNoPrefix) == 0;
                label->setText(prefix ? WithoutMnemonic(text) : text);
                lastLabel = WithoutMnemonic(text);
            }
            control = label;
        }
        QWidget& widget = control->Widget();
        widget.setGeometry(geometry);
        widget.setEnabled((item.style & template_style::kDisabled) == 0);
        if ((item.style & template_style::kVisible) == 0) {
            widget.hide();
        }
        if (windowClass == u"static") {
            widget.setFocusPolicy(Qt::NoFocus);
        } else if ((item.style & template_style::kTabStop) != 0) {
            widget.setFocusPolicy(Qt::StrongFocus);
            tabStops.push_back(&widget);
        } else {
            widget.setFocusPolicy(Qt::ClickFocus);
        }
        widget.installEventFilter(this);
    }
    for (std::size_t at = 1; at < tabStops.size(); ++at) {
        QWidget::setTabOrder(tabStops[at - 1], tabStops[at]);
    }
    ShowDefaultButton();
}

NativeWindow* DialogWindow::Item(int id) const {
    for (QObject* child : children()) {
        NativeWindow* control = NativeWindow::FromWidget(qobject_cast<QWidget*>(child));
        if (control != nullptr && control->Id() == id) {
            return control;
        }
    }
    return nullptr;
}

void DialogWindow::FocusFirstTabStop() {
    for (const DialogItemTemplate& item : m_template.items) {
        if ((item.style & template_style::kTabStop) == 0) {
            continue;
        }
        NativeWindow* control = Item(item.id);
        if (control != nullptr && control->Widget().isEnabled() && !control->Widget().isHidden()) {
            control->Widget().setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void DialogWindow::RunModal() {
    // The frame's size is known only once the window manager has framed the
    // window, so the dialog is placed as well as can be told now and placed
    // again when the frame turns out different, for a short while after it
    // shows; after that a move is the user's.
    if (m_ended) {
        return;
    }
    m_placing.start();
    Place();
    exec();
}

void DialogWindow::Place() {
    // Centred, frame and all: over the owner's frame, or in the screen's work
    // area. move() places the frame.
    const QMargins frame = FrameOrGuess(*this);
    m_placedWithFrame = frame;
    QWidget* owner = parentWidget();
    QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    const QSize outer = size().grownBy(frame);
    QPoint position;
    if (m_centre) {
        position = CentredPosition(outer, owner);
    } else {
        const QRect area = owner != nullptr    ? owner->geometry()
                           : screen != nullptr ? screen->availableGeometry()
                                               : QRect();
        position = area.topLeft() + m_units.ToPixels(m_template.x, m_template.y);
    }
    move(position);
}

bool DialogWindow::event(QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
        case QEvent::Timer:
            if (m_placing.isValid() && !m_placing.hasExpired(kPlacingMilliseconds)) {
                // No frame yet means the window manager has still to frame
                // it, not that it will have none.
                if (const QMargins frame = FrameOrGuess(*this);
                    !frame.isNull() && frame != m_placedWithFrame) {
                    Place();
                }
                if (!m_placingTimer.isActive()) {
                    m_placingTimer.start(kPlacingPollMilliseconds, this);
                }
            } else {
                m_placingTimer.stop();
            }
            if (event->type() == QEvent::Timer &&
                static_cast<QTimerEvent*>(event)->timerId() == m_placingTimer.timerId()) {
                return true;
            }
            break;
        default:
            break;
    }
    return QDialog::event(event);
}

void DialogWindow::End(int result) {
    m_ended = true;
    done(result);
}

HMENU DialogWindow::SystemMenu() {
    return m_hasSystemMenu ? &m_systemMenuItems : nullptr;
}

void DialogWindow::ResetSystemMenu() {
    // What a modal frame's system menu offers: it cannot be resized, minimised
    // or maximised.
    m_systemMenuItems.items = {
        {MF_STRING, SC_MOVE, FromResource(FindQtString(IDS_SYSTEM_MOVE))},
        {MF_STRING, SC_CLOSE, FromResource(FindQtString(IDS_SYSTEM_CLOSE))},
    };
}

void DialogWindow::OpenSystemMenu(QPoint globalPosition) {
    if (!m_hasSystemMenu) {
        return;
    }
    QMenu menu(this);
    for (const NativeMenu::Item& item : m_systemMenuItems.items) {
        if ((item.flags & MF_SEPARATOR) != 0) {
            menu.addSeparator();
        } else {
            menu.addAction(item.text)->setData(QVariant::fromValue<qulonglong>(item.id));
        }
    }
    if (QAction* chosen = menu.exec(globalPosition)) {
        Send(WM_SYSCOMMAND, static_cast<WPARAM>(chosen->data().toULongLong()), 0);
    }
}

void DialogWindow::SendCommand(UINT id) {
    Send(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
         reinterpret_cast<LPARAM>(Item(static_cast<int>(id))));
}

void DialogWindow::ShowDefaultButton() {
    for (QObject* child : children()) {
        if (auto* button = dynamic_cast<PushButton*>(child)) {
            button->setDefault(static_cast<UINT>(button->Id()) == m_defaultId);
        }
    }
}

bool DialogWindow::HandleKey(const QKeyEvent& event, QWidget& target) {
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    switch (event.key()) {
        case Qt::Key_F1:
            if (modifiers != Qt::NoModifier) {
                return false;
            }
            ws::HelpKeyPressed(this);
            return true;
        case Qt::Key_Escape:
            SendCommand(IDCANCEL);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (modifiers != Qt::NoModifier) {
                return false;
            }
            // A focused push button is clicked; anywhere else Enter is the default
            // push button's command, whether or not a button has that id.
            if (auto* button = dynamic_cast<PushButton*>(&target); button && button->isEnabled()) {
                button->click();
            } else {
                SendCommand(LOWORD(m_defaultId));
            }
            return true;
        case Qt::Key_Space:
            if (modifiers != Qt::AltModifier) {
                return false;
            }
            Send(WM_SYSCOMMAND, SC_KEYMENU, ' ');
            return true;
        case Qt::Key_Menu:
        case Qt::Key_F10:
            // Window managers keep Alt+Space for their own window menu, so the
            // keys that open a context menu open ours too; in an edit field
            // they open the field's own menu, as a right click does.
            if (modifiers != (event.key() == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier)) {
                return false;
            }
            if (auto* edit = dynamic_cast<ByteEdit*>(&target)) {
                edit->OpenEditMenu();
            } else {
                Send(WM_SYSCOMMAND, SC_KEYMENU, ' ');
            }
            return true;
        case Qt::Key_F4:
            if (modifiers != Qt::AltModifier) {
                return false;
            }
            Send(WM_SYSCOMMAND, SC_CLOSE, 0);
            return true;
        default:
            return false;
    }
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            return HandleKey(*static_cast<QKeyEvent*>(event), *widget);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    if (!HandleKey(*event, *this)) {
        QWidget::keyPressEvent(event);
    }
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // The window manager's close button is the system menu's Close.
    event->ignore();
    Send(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    OpenSystemMenu(event->globalPos());
}

void DialogWindow::paintEvent(QPaintEvent*) {
    PaintFromEvent();
}

void DialogWindow::reject() {
    SendCommand(IDCANCEL);
}

LRESULT DialogWindow::DefaultProcessing(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_SYSCOMMAND:
            switch (wParam & 0xFFF0) {
                case SC_CLOSE:
                    Send(WM_CLOSE);
                    break;
                case SC_MOVE:
                    if (QWindow* handle = windowHandle()) {
                        handle->startSystemMove();
                    }
                    break;
                case SC_KEYMENU:
                    OpenSystemMenu(mapToGlobal(QPoint(0, 0)));
                    break;
                default:
                    break;
            }
            return 0;
        case WM_CLOSE:
            SendCommand(IDCANCEL);
            return 0;
        case DM_SETDEFID:
            m_defaultId = LOWORD(wParam);
            ShowDefaultButton();
            return TRUE;
        case WM_SETICON: {
            const std::size_t which = wParam == ICON_BIG ? 1 : 0;
            const HICON previous = m_icons[which];
            m_icons[which] = reinterpret_cast<HICON>(lParam);
            setWindowIcon(ToQIcon(m_icons[1] != nullptr ? m_icons[1] : m_icons[0]));
            return reinterpret_cast<LRESULT>(previous);
        }
        case WM_ICONERASEBKGND: {
            const auto* context = reinterpret_cast<const PaintContext*>(wParam);
            if (context != nullptr && context->Painter() != nullptr) {
                context->Painter()->fillRect(ClientRect(), palette().color(QPalette::Window));
            }
            return TRUE;
        }
        default:
            return NativeWindow::DefaultProcessing(message, wParam, lParam);
    }
}
