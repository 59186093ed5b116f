#include "platform/qt/frame_placement.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/window_placement.h"

namespace {

RECT AsRect(const QRect& rect) {
    return RECT{rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

}  // namespace

QPoint CentredPosition(QSize frame, const QWidget* owner) {
    const QScreen* screen = owner != nullptr && owner->screen() != nullptr
                                ? owner->screen()
                                : QGuiApplication::primaryScreen();
    const RECT area =
        AsRect(screen != nullptr ? screen->availableGeometry() : QRect(QPoint(0, 0), frame));
    const bool ownerShown = owner != nullptr && owner->isVisible() && !owner->isMinimized();
    const RECT ownerFrame = AsRect(ownerShown ? owner->frameGeometry() : QRect());
    const FramePosition at = CentredFramePosition(frame.width(), frame.height(), area,
                                                  ownerShown ? &ownerFrame : nullptr);
    return {static_cast<int>(at.x), static_cast<int>(at.y)};
}
