/*
 * Turns a template's font and dialog-unit coordinates into Qt fonts and pixels. DialogFont picks
 * an installed family that can show Chinese, and DialogUnits measures a font once to get its base
 * units. ToPixels then scales by a quarter of the horizontal base and an eighth of the vertical
 * one.
 */
#include "platform/dialog_units.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

#include "platform/native_window.h"

namespace {

// Rounds as the window system's MulDiv does, half away from zero.
int MulDiv(int number, int numerator, int denominator) {
    const long long product = static_cast<long long>(number) * numerator;
    // Half the divisor is added away from zero before the truncating division: 7 * 6 / 4 is 10.5
    // and gives (42 + 2) / 4 = 11, and -7 gives -11.
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator
                                         : (product - half) / denominator);
}

}  // namespace

QFont DialogFont(const DialogTemplate& dialogTemplate) {
    const QString face = FromResource(dialogTemplate.fontFace);
    QStringList wanted{face};
    if (face == QStringLiteral("宋体") || face == QStringLiteral("SimSun")) {
        wanted << QStringLiteral("宋体") << QStringLiteral("SimSun") << QStringLiteral("NSimSun")
               << QStringLiteral("AR PL SungtiL GB") << QStringLiteral("AR PL UMing CN");
    }
    wanted << QStringLiteral("Noto Serif CJK SC") << QStringLiteral("Noto Sans CJK SC")
           << QStringLiteral("WenQuanYi Zen Hei") << QStringLiteral("WenQuanYi Micro Hei")
           << QStringLiteral("Droid Sans Fallback");
    QString family;
    for (const QString& candidate : wanted) {
        if (QFontDatabase::hasFamily(candidate)) {
            family = candidate;
            break;
        }
    }
    // With none of them installed, take any family listed for Simplified Chinese, or else leave
    // Qt's default.
    if (family.isEmpty()) {
        const QStringList chinese = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
        if (!chinese.isEmpty()) {
            family = chinese.front();
        }
    }
    QFont font;
    if (!family.isEmpty()) {
        font.setFamily(family);
    }
    font.setPointSize(std::max(1, dialogTemplate.pointSize));
    if (dialogTemplate.weight > 0) {
        font.setWeight(static_cast<QFont::Weight>(std::clamp(dialogTemplate.weight, 1, 1000)));
    }
    font.setItalic(dialogTemplate.italic);
    return font;
}

DialogUnits::DialogUnits(const QFont& font) : m_font(font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // Average letter width, rounded: 390 pixels for 52 letters is 7.5, computed as (15 + 1) / 2 =
    // 8. The minimum of 1 keeps controls from collapsing to nothing.
    m_baseX = std::max(1, (letters / 26 + 1) / 2);
    m_baseY = std::max(1, metrics.height());
}

QPoint DialogUnits::ToPixels(int x, int y) const {
    return {MulDiv(x, m_baseX, 4), MulDiv(y, m_baseY, 8)};
}

QRect DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
    const QPoint topLeft = ToPixels(x, y);
    // Position and size are rounded separately, so edges can differ by a pixel: at base 6, x 1 and
    // cx 1 give 2 + 2 = 4, while x 2 alone gives 3.
    const QPoint size = ToPixels(cx, cy);
    return {topLeft, QSize(size.x(), size.y())};
}
