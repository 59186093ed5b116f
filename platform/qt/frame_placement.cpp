#include "platform/qt/frame_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "platform/rules/window_placement.h"

namespace {

ws::Rect AsRect(const QRect& rect) {
    return ws::Rect{rect.left(), rect.top(), rect.left() + rect.width(),
                    rect.top() + rect.height()};
}

}  // namespace

QPoint CentredPosition(QSize frame, const QWidget* owner) {
    const QScreen* screen = owner != nullptr && owner->screen() != nullptr
                                ? owner->screen()
                                : QGuiApplication::primaryScreen();
    const ws::Rect area =
        AsRect(screen != nullptr ? screen->availableGeometry() : QRect(QPoint(0, 0), frame));
    const bool ownerShown = owner != nullptr && owner->isVisible() && !owner->isMinimized();
    const ws::Rect ownerFrame = AsRect(ownerShown ? owner->frameGeometry() : QRect());
    const FramePosition at = CentredFramePosition(frame.width(), frame.height(), area,
                                                  ownerShown ? &ownerFrame : nullptr);
    return {static_cast<int>(at.x), static_cast<int>(at.y)};
}

QMargins FrameOrGuess(const QWidget& window) {
    if (const QWindow* handle = window.windowHandle(); handle != nullptr && window.isVisible()) {
        if (const QMargins frame = handle->frameMargins(); !frame.isNull()) {
            return frame;
        }
    }
    const QWidget* owner = window.parentWidget();
    const QWindow* ownerHandle = owner != nullptr ? owner->windowHandle() : nullptr;
    return ownerHandle != nullptr ? ownerHandle->frameMargins() : QMargins();
}
