#include "platform/qt/top_level.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimerEvent>

#include <unordered_map>

#include "platform/generic/toolkit_events.h"
#include "platform/qt/frame_placement.h"
#include "platform/qt/key_names.h"
#include "platform/qt/peers.h"

namespace {

std::unordered_map<const QWidget*, TopLevel*>& TopLevels() {
    static auto* const windows = new std::unordered_map<const QWidget*, TopLevel*>;
    return *windows;
}

}  // namespace

TopLevel::TopLevel(QDialog& window) : QObject(&window), m_window(window) {
    TopLevels()[&window] = this;
    m_window.installEventFilter(this);
}

TopLevel::~TopLevel() {
    TopLevels().erase(&m_window);
}

TopLevel* TopLevel::Of(const QWidget* window) {
    const auto found = TopLevels().find(window);
    return found == TopLevels().end() ? nullptr : found->second;
}

void TopLevel::RunModal() {
    // The frame's size is known only once the window manager has framed the window, so
    // the window is placed again when the frame turns out different, for a short while
    // after it shows; after that a move is the user's.
    m_placing.start();
    m_placedWithFrame = FrameOrGuess(m_window);
    m_window.exec();
}

void TopLevel::PaintMinimised(QSize client, QPainter& painter) {
    m_minimisedClient = client;
    m_lentPainter = &painter;
    toolkit::Paint(PeerOf(&m_window));
    m_lentPainter = nullptr;
    m_minimisedClient.reset();
}

bool TopLevel::eventFilter(QObject* watched, QEvent* event) {
    return watched == &m_window && WindowEvent(*event);
}

bool TopLevel::WindowEvent(QEvent& event) {
    toolkit::Peer* const peer = PeerOf(&m_window);
    switch (event.type()) {
        case QEvent::Show:
            // Placed once the window has taken its final size, which a box takes in its
            // own show handling: that runs first.
            m_window.removeEventFilter(this);
            QCoreApplication::sendEvent(&m_window, &event);
            m_window.installEventFilter(this);
            m_placedWithFrame = FrameOrGuess(m_window);
            toolkit::FramePlaced(peer);
            toolkit::Shown(peer);
            return true;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            PlaceAgainWhileFraming();
            return false;
        case QEvent::KeyPress: {
            const auto& key = static_cast<QKeyEvent&>(event);
            if (!m_copyText.isEmpty() && key.matches(QKeySequence::Copy)) {
                QGuiApplication::clipboard()->setText(m_copyText);
                return true;
            }
            // Keys no control took, and none of the dialog manager's: ignored, as a
            // plain window ignores them, not a QDialog's Escape and Enter.
            if (const std::optional<DialogKey> dialogKey = DialogKeyOf(key.key());
                !dialogKey ||
                !toolkit::KeyPressed(peer, *dialogKey, HeldModifiers(key.modifiers()))) {
                event.ignore();
            }
            return true;
        }
        case QEvent::Close:
            // The window manager's close button is the system menu's Close.
            event.ignore();
            toolkit::CloseAsked(peer);
            return true;
        case QEvent::ContextMenu: {
            const QPoint at = static_cast<QContextMenuEvent&>(event).globalPos();
            toolkit::BackgroundMenuAsked(peer, {at.x(), at.y()});
            return true;
        }
        case QEvent::Paint:
            if (qobject_cast<QMessageBox*>(&m_window) != nullptr) {
                return false;  // a box paints only its own parts
            }
            m_inPaintEvent = true;
            toolkit::Paint(peer);
            m_inPaintEvent = false;
            return true;
        default:
            return false;
    }
}

void TopLevel::PlaceAgainWhileFraming() {
    if (m_placing.isValid() && !m_placing.hasExpired(kPlacingMilliseconds)) {
        // No frame yet means the window manager has still to frame it, not that it will
        // have none.
        if (const QMargins frame = FrameOrGuess(m_window);
            !frame.isNull() && frame != m_placedWithFrame) {
            m_placedWithFrame = frame;
            toolkit::FramePlaced(PeerOf(&m_window));
        }
        if (!m_placingTimer.isActive()) {
            m_placingTimer.start(kPlacingPollMilliseconds, this);
        }
    } else {
        m_placingTimer.stop();
    }
}

void TopLevel::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_placingTimer.timerId()) {
        PlaceAgainWhileFraming();
    }
}
