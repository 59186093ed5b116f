// What the toolkit's messages mean: which display it could not reach, which
// plugin failed, whether the display went away. Read here and nowhere else,
// with no toolkit and no process state, so that every text Qt prints can be
// tried in a table.
#pragma once

#include <string>
#include <string_view>

// The environment as the platform plugins read it.
struct DisplayFacts {
    // QT_QPA_PLATFORM: one plugin or a list tried in order; empty for the
    // toolkit's own default.
    std::string platforms;
    // DISPLAY, empty when unset.
    std::string x;
    // WAYLAND_DISPLAY, or the socket libwayland falls back to.
    std::string wayland;
};

// A line of the Qt backend's string table and its arguments for %2 and %3.
struct StartUpFailure {
    unsigned id = 0;
    std::string detail;
    std::string display;
};

// From the toolkit's messages, one a line as it prints them on stderr.
StartUpFailure ReadStartUpFailure(std::string_view toolkitText, const DisplayFacts& facts);

// Wayland said it cannot be reached; the toolkit goes on to the next platform.
bool SaysWaylandGaveUp(std::string_view line);

// The plugin says its display went away; it ends the process right after.
bool SaysDisplayLost(std::string_view line);

// The toolkit connected and then waited for a server that never answered:
// the first platform on the list, or the one after Wayland once Wayland has
// given up.
StartUpFailure NoAnswerFailure(const DisplayFacts& facts, bool waylandGaveUp);
