// Pop-up menus as the toolkit's own QMenu, and faces as its fonts.
#include <QFontMetrics>
#include <QMenu>

#include "platform/generic/toolkit.h"
#include "platform/qt/dialog_face.h"
#include "platform/qt/peers.h"

// Runs its own event loop until the menu closes, at a point in screen coordinates. A dismissed
// menu returns 0, so an entry whose command is 0 would look the same.
unsigned toolkit::TrackPopupMenu(Peer* window, Point at, const std::vector<MenuEntry>& entries) {
    QMenu menu(WidgetOf(window));
    for (const MenuEntry& entry : entries) {
        if (entry.separator) {
            menu.addSeparator();
        } else {
            menu.addAction(ToQString(entry.text))->setData(QVariant(entry.command));
        }
    }
    const QAction* chosen = menu.exec(QPoint(static_cast<int>(at.x), static_cast<int>(at.y)));
    return chosen != nullptr ? chosen->data().toUInt() : 0;
}

toolkit::FaceMetrics toolkit::MeasureFace(const Face& face) {
    const QFontMetrics metrics(FontOf(face));
    // The width is that of all 52 letters together, not an average: letters averaging 7 pixels
    // give 364.
    return {metrics.horizontalAdvance(
                QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")),
            metrics.height()};
}
