#include "platform/qt/icon_record.h"

#include <QPixmap>

#include <map>
#include <memory>

#include "platform/qt/xpm_image.h"
#include "res/icons.h"

HICON LoadIconResource(int id) {
    // Images only: they need no running toolkit, so living until process exit is safe.
    static std::map<int, std::unique_ptr<ws::Icon>> loaded;
    auto found = loaded.find(id);
    if (found == loaded.end()) {
        const char* const* xpm = FindIconXpm(id);
        if (xpm == nullptr) {
            return nullptr;
        }
        found = loaded.emplace(id, std::make_unique<ws::Icon>(ws::Icon{ImageFromXpm(xpm)})).first;
    }
    return found->second.get();
}

QIcon ToQIcon(HICON icon) {
    return icon == nullptr ? QIcon() : QIcon(QPixmap::fromImage(icon->image));
}
