#include "platform/web/icon_record.h"

#include <map>
#include <optional>
#include <string>

#include "platform/web/dom.h"
#include "platform/web/png_image.h"
#include "res/icons.h"
#include "res/xpm_pixels.h"

HICON LoadIconResource(int id) {
    static auto* const loaded = new std::map<int, ws::Icon>;
    if (const auto found = loaded->find(id); found != loaded->end()) {
        return &found->second;
    }
    const char* const* rows = FindIconXpm(id);
    if (rows == nullptr) {
        return nullptr;
    }
    const std::optional<XpmPixels> pixels = ReadPlainXpm(rows);
    if (!pixels) {
        return nullptr;
    }
    const std::string png = PngFromPixels(*pixels);
    const int image = qd_make_icon(png.data(), static_cast<int>(png.size()));
    return &loaded->emplace(id, ws::Icon{image, pixels->width, pixels->height}).first->second;
}
