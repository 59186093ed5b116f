// On a Wayland desktop the native plugin, and X (through Xwayland) only when
// that fails. The user's own choice of platform always stands.
#pragma once

// Returns whether the choice was ours.
bool PreferWaylandOnAWaylandDesktop();
