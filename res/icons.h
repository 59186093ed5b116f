// Icon resources as XPM images.
#pragma once

// The XPM rows of the icon with this id, or nullptr.
const char* const* FindIconXpm(int id);
