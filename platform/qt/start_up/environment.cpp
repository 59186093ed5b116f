#include "platform/qt/start_up/environment.h"

#include <cstdlib>

bool IsEnvironmentSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

DisplayFacts ReadDisplayFacts() {
    DisplayFacts facts;
    if (IsEnvironmentSet("QT_QPA_PLATFORM")) {
        facts.platforms = std::getenv("QT_QPA_PLATFORM");
    }
    if (IsEnvironmentSet("DISPLAY")) {
        facts.x = std::getenv("DISPLAY");
    }
    // The socket libwayland connects to when it is not told.
    facts.wayland =
        IsEnvironmentSet("WAYLAND_DISPLAY") ? std::getenv("WAYLAND_DISPLAY") : "wayland-0";
    return facts;
}
