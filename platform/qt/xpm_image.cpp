#include "platform/qt/xpm_image.h"

#include <algorithm>

#include "res/xpm_pixels.h"

std::optional<QImage> PlainXpmImage(const char* const* xpm) {
    const std::optional<XpmPixels> pixels = ReadPlainXpm(xpm);
    if (!pixels) {
        return std::nullopt;
    }
    // Every pixel is opaque or wholly transparent, so premultiplying changes none.
    QImage image(pixels->width, pixels->height, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < pixels->height; ++y) {
        const auto row = pixels->argb.begin() + static_cast<std::ptrdiff_t>(y) * pixels->width;
        std::copy(row, row + pixels->width, reinterpret_cast<QRgb*>(image.scanLine(y)));
    }
    return image;
}

QImage ImageFromXpm(const char* const* xpm) {
    if (std::optional<QImage> image = PlainXpmImage(xpm)) {
        return *image;
    }
    return QImage(xpm).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
