// On Qt a window the application suite sees is a widget.
#pragma once

#include <QWidget>

#include "tests/app/driver.h"

inline QWidget& ShownWidget(driver::Shown& window) {
    return *reinterpret_cast<QWidget*>(&window);
}

inline driver::Shown* ShownOfWidget(QWidget* widget) {
    return reinterpret_cast<driver::Shown*>(widget);
}
