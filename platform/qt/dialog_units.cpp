#include "platform/qt/dialog_units.h"

#include <QFontMetrics>

namespace {

DialogUnits Measured(const QFont& font) {
    const QFontMetrics metrics(font);
    return DialogUnits(metrics.horizontalAdvance(
                           QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")),
                       metrics.height());
}

}  // namespace

DialogFontUnits::DialogFontUnits(const QFont& font) : m_font(font), m_units(Measured(font)) {}

QPoint DialogFontUnits::ToPixels(int x, int y) const {
    return {m_units.ToPixelsX(x), m_units.ToPixelsY(y)};
}

QRect DialogFontUnits::ToPixels(int x, int y, int cx, int cy) const {
    const ws::Rect rect = m_units.ToPixels(x, y, cx, cy);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}
