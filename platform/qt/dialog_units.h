// The dialog's font and the dialog units measured from it, by the window
// system's rule: a horizontal unit is a quarter of the font's average width
// of the 52 letters A-Z a-z, a vertical unit an eighth of its height.
#pragma once

#include <QFont>
#include <QRect>

#include "res/dialog_template.h"

// "宋体" comes as whatever Song face fontconfig has (Debian's
// fonts-arphic-uming gives "AR PL UMing CN"), else any Chinese font. With no
// Chinese font at all, standard error says once which package to install.
QFont DialogFont(const DialogTemplate& dialogTemplate);

// The face of the windows that have no template, message boxes and menus: the
// dialogs' own 宋体 at 9 points, so that no line mixes two faces.
QFont ProgramFont();

class DialogUnits {
  public:
    explicit DialogUnits(const QFont& font);

    const QFont& Font() const { return m_font; }
    int BaseX() const { return m_baseX; }
    int BaseY() const { return m_baseY; }
    QPoint ToPixels(int x, int y) const;
    QRect ToPixels(int x, int y, int cx, int cy) const;

  private:
    QFont m_font;
    int m_baseX;
    int m_baseY;
};
