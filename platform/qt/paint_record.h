// What an HDC points to on this backend: the painter of one paint in progress,
// if any.
#pragma once

#include <QPainter>

#include <memory>

#include "platform/backend_interface/neutral_types.h"

class ws::PaintContext {
  public:
    explicit PaintContext(QPainter* lent) : m_painter(lent) {}
    explicit PaintContext(QWidget& widget)
        : m_owned(std::make_unique<QPainter>(&widget)), m_painter(m_owned.get()) {}

    // nullptr when nothing may be painted, outside any paint.
    QPainter* Painter() const { return m_painter; }

  private:
    std::unique_ptr<QPainter> m_owned;
    QPainter* m_painter;
};
