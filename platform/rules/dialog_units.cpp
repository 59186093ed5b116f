#include "platform/rules/dialog_units.h"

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

DialogUnits::DialogUnits(int lettersAdvance, int fontHeight)
    : m_baseX(std::max(1, (lettersAdvance / 26 + 1) / 2)), m_baseY(std::max(1, fontHeight)) {}

int DialogUnits::ToPixelsX(int x) const {
    return MulDiv(x, m_baseX, 4);
}

int DialogUnits::ToPixelsY(int y) const {
    return MulDiv(y, m_baseY, 8);
}

ws::Rect DialogUnits::ToPixels(int x, int y, int cx, int cy) const {
    const int left = ToPixelsX(x);
    const int top = ToPixelsY(y);
    return {left, top, left + ToPixelsX(cx), top + ToPixelsY(cy)};
}
