// Carries the framework's placement rule to a window of this system: measures
// the owner's frame and the work area of its screen; the caller moves.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <QWidget>

// Where a window whose frame has this size goes: over the owner's frame, or in
// the work area of its screen.
QPoint CentredPosition(QSize frame, const QWidget* owner);

// The frame around the window: its own once the window manager has framed it;
// before that, the frame its owner has, which is the best guess there is. No frame
// at all when neither is known yet.
QMargins FrameOrGuess(const QWidget& window);
