// Where a dialog goes, and placing it again while the window manager frames it.
#include "platform/qt/dialog_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimerEvent>

#include "platform/qt/frame_placement.h"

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
    m_dialog->exec();
}

void DialogWindow::Place() {
    // Centred, frame and all: over the owner's frame, or in the screen's work
    // area. move() places the frame.
    const QMargins frame = FrameOrGuess(*m_dialog);
    m_placedWithFrame = frame;
    QWidget* owner = m_dialog->parentWidget();
    QScreen* screen = owner != nullptr ? owner->screen() : QGuiApplication::primaryScreen();
    const QSize outer = m_dialog->size().grownBy(frame);
    QPoint position;
    if (m_centre) {
        position = CentredPosition(outer, owner);
    } else {
        const QRect area = owner != nullptr    ? owner->geometry()
                           : screen != nullptr ? screen->availableGeometry()
                                               : QRect();
        position = area.topLeft() + m_units.ToPixels(m_template.x, m_template.y);
    }
    m_dialog->move(position);
}

void DialogWindow::PlaceAgainWhileFraming() {
    if (m_placing.isValid() && !m_placing.hasExpired(kPlacingMilliseconds)) {
        // No frame yet means the window manager has still to frame it, not that
        // it will have none.
        if (const QMargins frame = FrameOrGuess(*m_dialog);
            !frame.isNull() && frame != m_placedWithFrame) {
            Place();
        }
        if (!m_placingTimer.isActive()) {
            m_placingTimer.start(kPlacingPollMilliseconds, this);
        }
    } else {
        m_placingTimer.stop();
    }
}

void DialogWindow::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_placingTimer.timerId()) {
        PlaceAgainWhileFraming();
    }
}
