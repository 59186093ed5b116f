// The Qt backend's own strings: what the Linux start-up says about displays,
// platform plugins and fonts. The Windows program has no use for them, so they
// stay out of the shared string table in res/.
#pragma once

// The platform's range, next to the shared strings of res/resource_ids.h.
inline constexpr unsigned IDP_NO_DISPLAY = 0xF122;          // %1 the application name
inline constexpr unsigned IDP_DISPLAY_LOST = 0xF123;        // %1 the application name
inline constexpr unsigned IDP_NO_WAYLAND_DISPLAY = 0xF124;  // %2 the compositor's socket
inline constexpr unsigned IDP_NO_PLATFORM_PLUGIN = 0xF125;  // %2 the plugin
inline constexpr unsigned IDP_PLATFORM_FAILED = 0xF126;     // %2 the plugin
inline constexpr unsigned IDP_NO_X_SERVER = 0xF127;         // %2 DISPLAY
inline constexpr unsigned IDP_X_SERVER_SILENT = 0xF128;     // %2 DISPLAY
inline constexpr unsigned IDP_WAYLAND_SILENT = 0xF129;      // %2 the compositor's socket
inline constexpr unsigned IDP_PLATFORM_FAILED_ON = 0xF12A;  // %2 the plugin, %3 its display
inline constexpr unsigned IDP_NO_CHINESE_FONT = 0xF12F;     // %1 the application name

// The string with this id, or nullptr when there is none.
const char* FindQtString(unsigned id);
