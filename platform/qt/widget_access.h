// For tests and tools only: the toolkit's side of a window, and a way to paint
// a window as if it were minimised. The dialogs never use this.
#pragma once

#include <QPainter>
#include <QSize>
#include <QWidget>

#include "platform/framework/window.h"

// The widget behind a window, or nullptr when it has none.
QWidget* WidgetOf(const CWnd& window);
// The widget of the dialog's first control with this id, or nullptr.
QWidget* DialogItemWidget(const CWnd& dialog, int id);
// The record behind a widget the dialog manager made, or nullptr.
ws::Window* RecordOf(const QWidget* widget);

// Sends the window WM_PAINT while it reports itself minimised, with a client
// area of this size, and lets its handler paint onto painter.
void PaintMinimised(CWnd& window, QSize client, QPainter& painter);
