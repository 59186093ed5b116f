#include "platform/qt/message_box_width.h"

#include <QFontMetrics>

int MessageBoxCaptionWidth(const QWidget& box, const QString& caption) {
    // The title bar holds the caption between the window icon and the close button; the
    // window manager's title font is not ours to know, so the caption is measured in the
    // box's own font, bold, as title bars have it.
    constexpr int kTitleBarControls = 96;
    QFont font = box.font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(caption) + kTitleBarControls;
}
