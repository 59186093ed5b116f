#include "platform/qt/dialog_units.h"

#include <QFontMetrics>

#include <algorithm>

namespace {

// Rounds as the window system's MulDiv does, half away from zero.
int MulDiv(int number, int numerator, int denominator) {
    const long long product = static_cast<long long>(number) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

}  // namespace

DialogUnits::DialogUnits(const QFont& font) : m_font(font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    m_baseX = std::max(1, (letters / 26 + 1) / 2);
    m_baseY = std::max(1, metrics.height());
}

QPoint DialogUnits::ToPixels(int x, int y) const {
    return {MulDiv(x, m_baseX, 4), MulDiv(y, m_baseY, 8)};
}

QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
    const QPoint topLeft = ToPixels(x, y);
    const QPoint size = ToPixels(cx, cy);
    return {topLeft, QSize(size.x(), size.y())};
}
