#include "platform/qt/menu_record.h"

#include "platform/qt/window_record.h"

QString ws::Menu::Item::Shown() const {
    if (const auto* bytes = std::get_if<std::string>(&text)) {
        return FromAnsi(*bytes);
    }
    return *std::get_if<QString>(&text);  // get_if: nothing here can throw
}
