#include "platform/qt/start_up/toolkit_messages.h"

#include <optional>
#include <vector>

#include "platform/qt/qt_strings.h"

namespace {

// What the toolkit starts when QT_QPA_PLATFORM does not say.
constexpr std::string_view kDefaultPlatform = "xcb";

// The name Qt quotes after a phrase, as in: Could not find the Qt platform
// plugin "wayland" in "".
std::optional<std::string> QuotedAfter(std::string_view text, std::string_view phrase) {
    const std::size_t at = text.find(phrase);
    if (at == std::string_view::npos) {
        return std::nullopt;
    }
    const std::size_t open = text.find('"', at + phrase.size());
    const std::size_t close = open == std::string_view::npos ? open : text.find('"', open + 1);
    if (close == std::string_view::npos) {
        return std::string();
    }
    return std::string(text.substr(open + 1, close - open - 1));
}

// The plugins in the order the toolkit tries them, without their options
// ("linuxfb:fb=/dev/fb1" is the plugin linuxfb).
std::vector<std::string_view> Platforms(std::string_view list) {
    std::vector<std::string_view> names;
    while (!list.empty()) {
        const std::size_t end = list.find(';');
        std::string_view entry = list.substr(0, end);
        entry = entry.substr(0, entry.find(':'));
        if (!entry.empty()) {
            names.push_back(entry);
        }
        list = end == std::string_view::npos ? std::string_view() : list.substr(end + 1);
    }
    if (names.empty()) {
        names.push_back(kDefaultPlatform);
    }
    return names;
}

bool IsWayland(std::string_view platform) {
    return platform.starts_with("wayland");
}

bool IsX(std::string_view platform) {
    return platform == "xcb";
}

// libxcb reads an empty DISPLAY as none at all.
StartUpFailure XFailure(unsigned id, const DisplayFacts& facts) {
    if (facts.x.empty()) {
        return {IDP_NO_DISPLAY, {}, {}};
    }
    return {id, facts.x, {}};
}

// A plugin that gave up without a word we know: its name and the display it
// was given, so the line never blames something that was not tried.
StartUpFailure PlatformFailure(std::string_view platform, const DisplayFacts& facts) {
    if (IsWayland(platform)) {
        return {IDP_PLATFORM_FAILED_ON, std::string(platform), "WAYLAND_DISPLAY=" + facts.wayland};
    }
    if (IsX(platform)) {
        if (facts.x.empty()) {
            return {IDP_NO_DISPLAY, {}, {}};
        }
        return {IDP_PLATFORM_FAILED_ON, std::string(platform), "DISPLAY=" + facts.x};
    }
    return {IDP_PLATFORM_FAILED, std::string(platform), {}};
}

}  // namespace

// A display that could not be reached comes first: with a list of platforms
// it is the likelier story than the plugin that then had nothing to open.
StartUpFailure ReadStartUpFailure(std::string_view toolkitText, const DisplayFacts& facts) {
    bool noX = false;
    bool noWayland = false;
    std::optional<std::string> missing;
    std::optional<std::string> failed;
    for (std::string_view rest = toolkitText; !rest.empty();) {
        const std::size_t end = rest.find('\n');
        const std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        noX = noX || line.find("could not connect to display") != std::string_view::npos;
        noWayland = noWayland || SaysWaylandGaveUp(line);
        if (!missing) {
            missing = QuotedAfter(line, "Could not find the Qt platform plugin");
        }
        if (!failed) {
            failed = QuotedAfter(line, "Could not load the Qt platform plugin");
        }
    }
    if (noX) {
        return XFailure(IDP_NO_X_SERVER, facts);
    }
    if (noWayland) {
        return {IDP_NO_WAYLAND_DISPLAY, facts.wayland, {}};
    }
    if (missing) {
        return {IDP_NO_PLATFORM_PLUGIN, *missing, {}};
    }
    if (failed) {
        return PlatformFailure(*failed, facts);
    }
    return PlatformFailure(Platforms(facts.platforms).back(), facts);
}

bool SaysWaylandGaveUp(std::string_view line) {
    return line.find("Failed to create wl_display") != std::string_view::npos;
}

bool SaysDisplayLost(std::string_view line) {
    // xcb: "The X11 connection broke (error 1). Did the X11 server die?";
    // Wayland: "The Wayland connection broke. Did the Wayland compositor
    // die?" or "The Wayland connection experienced a fatal error: ...".
    return line.starts_with("The X11 connection broke") ||
           line.starts_with("The Wayland connection broke") ||
           line.starts_with("The Wayland connection experienced a fatal error");
}

StartUpFailure NoAnswerFailure(const DisplayFacts& facts, bool waylandGaveUp) {
    std::string_view waited;
    for (const std::string_view platform : Platforms(facts.platforms)) {
        waited = platform;
        if (!(waylandGaveUp && IsWayland(platform))) {
            break;
        }
    }
    if (IsWayland(waited)) {
        return {IDP_WAYLAND_SILENT, facts.wayland, {}};
    }
    if (IsX(waited)) {
        return XFailure(IDP_X_SERVER_SILENT, facts);
    }
    return PlatformFailure(waited, facts);
}
