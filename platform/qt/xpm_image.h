// The icon resources' XPM rows made into an image by our own reader where it can
// (res/xpm_pixels.h), and by the toolkit's otherwise.
#pragma once

#include <QImage>

#include <optional>

// The image the rows describe, premultiplied ARGB as pixmaps keep it: read here
// when every colour is "#RRGGBB" or "None" with one or two characters a pixel,
// otherwise by the toolkit's reader. Rows that are not XPM give a null image, as
// the toolkit's reader gives. Like that reader, it trusts the array to hold as
// many rows as its header says: the rows are compiled in.
QImage ImageFromXpm(const char* const* xpm);

// The same image read here, or std::nullopt for a form this reader leaves alone.
std::optional<QImage> PlainXpmImage(const char* const* xpm);
