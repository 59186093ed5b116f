// A dialog's font and its dialog units (platform/rules/dialog_units.h), measured
// with the toolkit's metrics.
#pragma once

#include <QFont>
#include <QRect>

#include "platform/rules/dialog_units.h"

class DialogFontUnits {
  public:
    explicit DialogFontUnits(const QFont& font);

    const QFont& Font() const { return m_font; }
    QPoint ToPixels(int x, int y) const;
    QRect ToPixels(int x, int y, int cx, int cy) const;

  private:
    QFont m_font;
    DialogUnits m_units;
};
