// A window its user moves: by the title bar, or from the keyboard after the system
// menu's Move, where the toolkit has no move of its own.
#include "platform/generic/dialog_window.h"

void DialogWindow::MoveTo(long x, long y) {
    const ws::Rect frame = toolkit::Frame(Peer());
    const long titleBar = toolkit::ClientOrigin(Peer()).y - frame.top;
    const FramePosition moved =
        MovedFramePosition(frame.right - frame.left, titleBar, x, y, toolkit::WorkArea(Peer()));
    if (moved.x != frame.left || moved.y != frame.top) {
        toolkit::MoveFrame(Peer(), moved.x, moved.y);
    }
}

void DialogWindow::StartKeyboardMove() {
    const ws::Rect frame = toolkit::Frame(Peer());
    m_keyboardMoveFrom = FramePosition{frame.left, frame.top};
}

void DialogWindow::MoveKeyPressed(MoveKey key) {
    if (!m_keyboardMoveFrom) {
        return;
    }
    const MoveAnswer answer = AnswerMoveKey(key);
    switch (answer.kind) {
        case MoveAnswer::Nothing:
            return;
        case MoveAnswer::Step: {
            const ws::Rect frame = toolkit::Frame(Peer());
            MoveTo(frame.left + answer.dx, frame.top + answer.dy);
            return;
        }
        case MoveAnswer::PutBack:
            toolkit::MoveFrame(Peer(), m_keyboardMoveFrom->x, m_keyboardMoveFrom->y);
            break;
        case MoveAnswer::Finish:
            break;
    }
    m_keyboardMoveFrom.reset();
    toolkit::EndMove(Peer());
}
