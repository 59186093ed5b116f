// The dialog units of a dialog's font, by the window system's rule: a horizontal unit
// is a quarter of the font's average width of the 52 letters A-Z a-z, a vertical unit
// an eighth of its height, each rounded as MulDiv rounds. A backend that lays out a
// template itself measures the font and asks here; Win32's dialog manager does this
// on its own.
#pragma once

#include "platform/backend_interface/neutral_types.h"

class DialogUnits {
  public:
    // The letters A-Z a-z as the font draws them in a row, and its line height, in pixels.
    DialogUnits(int lettersAdvance, int fontHeight);

    int ToPixelsX(int x) const;
    int ToPixelsY(int y) const;
    ws::Rect ToPixels(int x, int y, int cx, int cy) const;

  private:
    int m_baseX;
    int m_baseY;
};
