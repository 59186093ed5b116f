// Message boxes: modal to their owner, with one "确定" button and the icon the
// type asks for.
#pragma once

#include <QString>

#include "platform/vocabulary/win_types.h"

class QWidget;

int ShowMessageBox(QWidget* owner, const QString& text, const QString& caption, UINT type);

// How wide a box must be for its title bar to show the caption whole.
int MessageBoxCaptionWidth(const QWidget& box, const QString& caption);
