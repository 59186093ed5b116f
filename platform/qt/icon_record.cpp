#include "platform/qt/icon_record.h"

#include <QPixmap>

#include <memory>
#include <utility>
#include <vector>

#include "platform/qt/xpm_image.h"
#include "res/icons.h"

HICON LoadIconResource(int id) {
    // Images only: they need no running toolkit, so living until process exit is safe.
    // The resources hold one icon, so a list is all the lookup needs.
    static std::vector<std::pair<int, std::unique_ptr<ws::Icon>>> loaded;
    for (const auto& [loadedId, icon] : loaded) {
        if (loadedId == id) {
            return icon.get();
        }
    }
    const char* const* xpm = FindIconXpm(id);
    if (xpm == nullptr) {
        return nullptr;
    }
    loaded.emplace_back(id, std::make_unique<ws::Icon>(ws::Icon{ImageFromXpm(xpm)}));
    return loaded.back().second.get();
}

QIcon ToQIcon(HICON icon) {
    return icon == nullptr ? QIcon() : QIcon(QPixmap::fromImage(icon->image));
}
