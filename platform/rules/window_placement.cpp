#include "platform/rules/window_placement.h"

#include <algorithm>

bool CentredWhenOpened(const DialogTemplate& dialogTemplate) {
    return dialogTemplate.x == 0 && dialogTemplate.y == 0;
}

namespace {

// The frame pulled into the work area: past the right or the bottom first, then the
// top left corner, which must stay where the title bar can be reached.
FramePosition KeptInWorkArea(long x, long y, long width, long height, const ws::Rect& workArea) {
    x = std::max<long>(workArea.left, std::min<long>(x, workArea.right - width));
    y = std::max<long>(workArea.top, std::min<long>(y, workArea.bottom - height));
    return {x, y};
}

}  // namespace

FramePosition TemplateFramePosition(long width, long height, long x, long y,
                                    const ws::Rect& workArea) {
    return KeptInWorkArea(x, y, width, height, workArea);
}

FramePosition CentredFramePosition(long width, long height, const ws::Rect& workArea,
                                   const ws::Rect* ownerFrame) {
    const ws::Rect& over = ownerFrame != nullptr ? *ownerFrame : workArea;
    // Windows' own rounding: the odd pixel goes to the right and the bottom.
    long x = over.left + (over.right - over.left - width) / 2;
    long y = over.top + (over.bottom - over.top - height) / 2;
    // A frame larger than the work area keeps its top left corner in it, so
    // that the title bar can still be reached.
    return KeptInWorkArea(x, y, width, height, workArea);
}

FramePosition MovedFramePosition(long width, long titleBarHeight, long x, long y,
                                 const ws::Rect& workArea) {
    const long kept = std::min(width, kTitleBarKept);
    x = std::min<long>(std::max<long>(x, workArea.left + kept - width), workArea.right - kept);
    y = std::min<long>(std::max<long>(y, workArea.top),
                       std::max<long>(workArea.top, workArea.bottom - titleBarHeight));
    return {x, y};
}
