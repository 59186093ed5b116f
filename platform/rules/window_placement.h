// Where the framework puts a window it places itself: a dialog whose template
// sits at (0, 0), and every message box. Centred over its owner's frame when
// the owner is there to see, otherwise in the work area of the screen, and
// never out of the work area. Frames are whole windows, title bar included.
// The backends measure and move; the rule is this one.
#pragma once

#include "platform/backend_interface/neutral_types.h"
#include "res/dialog_template.h"

struct FramePosition {
    long x;
    long y;
    bool operator==(const FramePosition&) const = default;
};

// A template placed at (0, 0) leaves the place to the program, which centres it.
bool CentredWhenOpened(const DialogTemplate& dialogTemplate);

// A template not at (0, 0) puts the frame's top left corner at its place from the
// owner's client area, or from the screen's corner without an owner, in pixels here;
// a frame that would leave the work area is moved back into it, its top left corner
// first, as Windows keeps a dialog on its screen.
FramePosition TemplateFramePosition(long width, long height, long x, long y,
                                    const ws::Rect& workArea);

// ownerFrame is nullptr for a window without an owner, and for an owner that is
// hidden or minimised, whose frame is nowhere to be seen.
FramePosition CentredFramePosition(long width, long height, const ws::Rect& workArea,
                                   const ws::Rect* ownerFrame);

// How much of a moved window's title bar stays on the work area on either side, so that
// the user can still take it: all of a narrower one.
inline constexpr long kTitleBarKept = 96;

// Where a window its user moves to (x, y) by its title bar, or from the keyboard, is
// left: its title bar wholly inside the work area from top to bottom, and at least
// kTitleBarKept pixels of it inside on the left and on the right.
FramePosition MovedFramePosition(long width, long titleBarHeight, long x, long y,
                                 const ws::Rect& workArea);
