/*
 * Puts Wayland ahead of X in QT_QPA_PLATFORM, which Qt reads once, when the application object is
 * built.
 */
#include "platform/qt/start_up/wayland_preference.h"

#include <cstdlib>

#include "platform/qt/start_up/environment.h"

bool PreferWaylandOnAWaylandDesktop() {
    if (IsEnvironmentSet("QT_QPA_PLATFORM") || !IsEnvironmentSet("WAYLAND_DISPLAY")) {
        return false;
    }
    setenv("QT_QPA_PLATFORM", "wayland;xcb", 1);
    return true;
}
