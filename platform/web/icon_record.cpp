#include "platform/web/icon_record.h"

#include <cstdio>
#include <map>

#include "platform/web/dom.h"
#include "res/icons.h"

HICON LoadIconResource(int id) {
    static auto* const loaded = new std::map<int, ws::Icon>;
    if (const auto found = loaded->find(id); found != loaded->end()) {
        return &found->second;
    }
    const char* const* rows = FindIconXpm(id);
    if (rows == nullptr) {
        return nullptr;
    }
    // The header says how many rows follow: the colours, then the pixels.
    int width = 0;
    int height = 0;
    int colours = 0;
    int perPixel = 0;
    if (std::sscanf(rows[0], "%d %d %d %d", &width, &height, &colours, &perPixel) != 4 ||
        colours < 0 || height < 0) {
        return nullptr;
    }
    std::int32_t size[2] = {};
    const int image = qd_make_icon(rows, 1 + colours + height, size);
    if (image == 0) {
        return nullptr;
    }
    return &loaded->emplace(id, ws::Icon{image, size[0], size[1]}).first->second;
}
