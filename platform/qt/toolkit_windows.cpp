// The dialog manager's windows as stock QDialogs and QMessageBoxes, each with its
// TopLevel beside it.
#include <QGridLayout>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "platform/generic/toolkit.h"
#include "platform/qt/controls_watch.h"
#include "platform/qt/dialog_face.h"
#include "platform/qt/frame_placement.h"
#include "platform/qt/icon_record.h"
#include "platform/qt/message_box_width.h"
#include "platform/qt/paint_record.h"
#include "platform/qt/peers.h"
#include "platform/qt/top_level.h"

namespace {

// A modal frame: a title bar with the close button only.
constexpr Qt::WindowFlags kModalFrame = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// QRect::right() and bottom() name the last pixel inside, while ws::Rect ends one past it. A QRect
// at (10, 20) of 100 by 50 has right() 109 and becomes {10, 20, 110, 70}.
ws::Rect AsRect(const QRect& rect) {
    return ws::Rect{rect.left(), rect.top(), rect.left() + rect.width(),
                    rect.top() + rect.height()};
}

// A QMessageBox is a QDialog too, so this finds both kinds of window.
QDialog* DialogOf(toolkit::Peer* window) {
    return qobject_cast<QDialog*>(WidgetOf(window));
}

}  // namespace

// A message box sizes itself to its contents, so the client size and closeButton count only for
// the other kind.
toolkit::Peer* toolkit::CreateWindow(WindowKind kind, Peer* owner, const Face& face,
                                     int clientWidth, int clientHeight, bool closeButton) {
    // The owner may be given as a control; window() climbs to the top-level widget it sits in.
    QWidget* const ownerWindow = owner != nullptr ? WidgetOf(owner)->window() : nullptr;
    QDialog* window = nullptr;
    if (kind == WindowKind::MessageBox) {
        window = new QMessageBox(ownerWindow);
    } else {
        window = new QDialog(ownerWindow,
                             closeButton ? kModalFrame : kModalFrame & ~Qt::WindowCloseButtonHint);
        window->setFixedSize(clientWidth, clientHeight);
    }
    window->setFont(FontOf(face));
    // With an owner only that window and those above it are blocked; without one, the whole
    // application is.
    window->setWindowModality(ownerWindow != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    // Nothing needs to hold the pointer: the record enters itself in the table TopLevel::Of
    // searches and is deleted with the window. It has to exist before the window shows, as its
    // filter handles the Show event.
    new TopLevel(*window);
    return PeerOf(window);
}

void toolkit::DestroyWindow(Peer* window) {
    // The controls and the TopLevel record are children of the widget and go at once with it, so
    // no peer of theirs may be used afterwards.
    delete WidgetOf(window);
}

void toolkit::SetWindowIcons(Peer* window, const ws::Icon* titleBar, const ws::Icon* desktop) {
    // One icon of both sizes: the window manager takes the one each place needs.
    QIcon icon;
    for (const ws::Icon* each : {titleBar, desktop}) {
        if (each != nullptr) {
            icon.addPixmap(QPixmap::fromImage(each->image));
        }
    }
    WidgetOf(window)->setWindowIcon(icon);
}

// pos() is the frame's corner but size() is the client area's, so the margins are added to the
// size alone. A 300 by 200 client at (50, 60) with margins of 4, and 30 on top, gives {50, 60,
// 358, 294}.
ws::Rect toolkit::Frame(Peer* window) {
    const QWidget& widget = *WidgetOf(window);
    // move() places the frame; before the window manager has framed the window, its
    // frame is the best guess there is.
    return AsRect(QRect(widget.pos(), widget.size().grownBy(FrameOrGuess(widget))));
}

ws::Rect toolkit::WorkArea(Peer* window) {
    const QWidget& widget = *WidgetOf(window);
    const QWidget* owner = widget.parentWidget();
    // The owner's screen comes first, so a dialog is placed on the monitor of the window it
    // belongs to. With no screen at all the result is an empty rectangle.
    const QScreen* screen = owner != nullptr && owner->screen() != nullptr ? owner->screen()
                            : widget.screen() != nullptr                   ? widget.screen()
                                                         : QGuiApplication::primaryScreen();
    return AsRect(screen != nullptr ? screen->availableGeometry() : QRect());
}

toolkit::Point toolkit::ClientOrigin(Peer* window) {
    const QPoint origin = WidgetOf(window)->mapToGlobal(QPoint(0, 0));
    return {origin.x(), origin.y()};
}

ws::Rect toolkit::ClientArea(Peer* window) {
    const QWidget& widget = *WidgetOf(window);
    const TopLevel* top = TopLevel::Of(&widget);
    // While TopLevel::PaintMinimised runs, the lent size stands in for the real one, so painting
    // code lays itself out for the area it is drawn into.
    const QSize size =
        top != nullptr && top->MinimisedClient() ? *top->MinimisedClient() : widget.size();
    return {0, 0, size.width(), size.height()};
}

void toolkit::MoveFrame(Peer* window, long x, long y) {
    // move() takes the corner of the frame, the same point Frame() reports as left and top.
    WidgetOf(window)->move(static_cast<int>(x), static_cast<int>(y));
}

bool toolkit::IsMinimised(Peer* window) {
    const QWidget& widget = *WidgetOf(window);
    const TopLevel* top = TopLevel::Of(&widget);
    // Also true during TopLevel::PaintMinimised, even though the window is open on the desktop.
    return (top != nullptr && top->MinimisedClient()) || widget.isMinimized();
}

void toolkit::EraseBackground(Peer* window, ws::PaintContext* context) {
    if (context != nullptr && context->Painter() != nullptr) {
        const QWidget& widget = *WidgetOf(window);
        const ws::Rect client = ClientArea(window);
        // The client area starts at (0, 0), so its right and bottom serve as width and height.
        context->Painter()->fillRect(QRect(0, 0, client.right, client.bottom),
                                     widget.palette().color(QPalette::Window));
    }
}

void toolkit::RunModal(Peer* window) {
    if (TopLevel* top = TopLevel::Of(WidgetOf(window))) {
        // Returns only when the dialog ends, for instance through EndModal.
        top->RunModal();
    }
}

void toolkit::EndModal(Peer* window) {
    if (QDialog* dialog = DialogOf(window)) {
        // Hides the dialog and ends the loop in RunModal; the window lives on until DestroyWindow.
        // The result code is not read, so 0 carries no meaning.
        dialog->done(0);
    }
}

void toolkit::StartMove(Peer* window) {
    // The handle is null until the native window exists, and then no move starts.
    if (QWindow* handle = WidgetOf(window)->windowHandle()) {
        handle->startSystemMove();
    }
}

void toolkit::EndMove(Peer*) {
    // The window manager's move ends by itself.
}

// The title has to be set before this call, since the caption's width is measured from it. Call it
// once per box, as each call adds another spacer row.
void toolkit::FillMessageBox(Peer* box, BoxIcon icon, std::u16string_view text) {
    auto* messageBox = qobject_cast<QMessageBox*>(WidgetOf(box));
    if (messageBox == nullptr) {
        return;
    }
    messageBox->setTextFormat(Qt::PlainText);
    messageBox->setText(ToQString(text));
    switch (icon) {
        case BoxIcon::Hand:
            messageBox->setIcon(QMessageBox::Critical);
            break;
        case BoxIcon::Question:
            messageBox->setIcon(QMessageBox::Question);
            break;
        case BoxIcon::Exclamation:
            messageBox->setIcon(QMessageBox::Warning);
            break;
        case BoxIcon::Asterisk:
            messageBox->setIcon(QMessageBox::Information);
            break;
        case BoxIcon::None:
            messageBox->setIcon(QMessageBox::NoIcon);
            break;
    }
    // A box as narrow as "没有数据！" leaves no room for the caption.
    if (auto* grid = qobject_cast<QGridLayout*>(messageBox->layout())) {
        // An empty row of no height across all columns, whose minimum width keeps the box as wide
        // as its caption. Rows count from 0, so rowCount() is the first free one: 3 for a grid of
        // three. The layout owns the item.
        grid->addItem(
            new QSpacerItem(MessageBoxCaptionWidth(*messageBox, messageBox->windowTitle()), 0,
                            QSizePolicy::Minimum, QSizePolicy::Fixed),
            grid->rowCount(), 0, 1, grid->columnCount());
    }
}

toolkit::Peer* toolkit::AddBoxButton(Peer* box, std::u16string_view caption) {
    auto* messageBox = qobject_cast<QMessageBox*>(WidgetOf(box));
    if (messageBox == nullptr) {
        return nullptr;
    }
    // The box owns the button and deletes it.
    QPushButton* button = messageBox->addButton(ToQString(caption), QMessageBox::AcceptRole);
    // The dialog manager ends the box; the box's own Escape and Enter are its keys.
    messageBox->setEscapeButton(nullptr);
    WatchControl(*button, ControlKind::PushButton, true);
    return PeerOf(button);
}

void toolkit::SetCopyText(Peer* window, std::u16string_view text) {
    if (TopLevel* top = TopLevel::Of(WidgetOf(window))) {
        // An empty text turns the copying off, and Ctrl+C is then handled like other keys.
        top->SetCopyText(ToQString(text));
    }
}
