// What an HICON points to in the browser: the page's number for the icon's image.
#pragma once

#include "platform/vocabulary/win_types.h"

struct ws::Icon {
    int image;
    int width;
    int height;
};

// The icon resource with this id, made once and kept; nullptr when there is none.
HICON LoadIconResource(int id);
