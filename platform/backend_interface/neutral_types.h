// The types the framework and a backend speak across platform/backend_interface/window_system.h.
// They carry no system's names, so that a backend can see them beside its
// system's own headers. A handle points to the backend's own record of a
// window, menu, paint or icon, which only that backend knows: to the framework
// it is opaque.
#pragma once

#include <cstdint>

namespace ws {

class Window;
class Menu;
class PaintContext;
struct Icon;

// Messages as the window system numbers them, with their two parameters and
// the handler's result.
using Message = unsigned int;
using WParam = std::uintptr_t;
using LParam = std::intptr_t;
using Result = std::intptr_t;

// The keys held down with a key, as a set of these.
enum KeyModifier : unsigned {
    kShiftKey = 1,
    kControlKey = 2,
    kAltKey = 4,
    kSystemKey = 8,  // the Windows (or Super) key
};

// Edges in pixels, right and bottom outside the rectangle.
struct Rect {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;
};

}  // namespace ws
