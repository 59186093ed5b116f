// How wide a box must be for its title bar to show the caption whole.
#pragma once

#include <QString>
#include <QWidget>

int MessageBoxCaptionWidth(const QWidget& box, const QString& caption);
