// Carries the framework's placement rule to a window of this system: measures
// the frames and the work area of the owner's monitor, and moves the window.
#pragma once

#include "platform/win32/windows_api.h"

void PlaceCentred(HWND window, HWND owner);

// While one lives, the next message box this thread opens is placed by the rule
// over owner before it first shows, where the system would centre it on the
// screen.
class MessageBoxPlacement {
  public:
    explicit MessageBoxPlacement(HWND owner);
    ~MessageBoxPlacement();
    MessageBoxPlacement(const MessageBoxPlacement&) = delete;
    MessageBoxPlacement& operator=(const MessageBoxPlacement&) = delete;
};
