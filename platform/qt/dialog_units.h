// The dialog units measured from a dialog's font, by the window system's rule: a horizontal unit is
// a quarter of the font's average width of the 52 letters A-Z a-z, a vertical unit an eighth of its
// height.
#pragma once

#include <QFont>
#include <QRect>

class DialogUnits {
  public:
    explicit DialogUnits(const QFont& font);

    const QFont& Font() const { return m_font; }
    QPoint ToPixels(int x, int y) const;
    QRect ToPixels(int x, int y, int cx, int cy) const;

  private:
    QFont m_font;
    int m_baseX;
    int m_baseY;
};
