// An image as a PNG file, the form a page shows without drawing it first: a canvas
// and its encoder cost the page's start several milliseconds for one small icon.
#pragma once

#include <string>

#include "res/xpm_pixels.h"

// The PNG file's bytes: 8-bit RGBA, unfiltered rows, stored without compression.
std::string PngFromPixels(const XpmPixels& image);
