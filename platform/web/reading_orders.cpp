#include "platform/web/reading_orders.h"

#include <map>
#include <vector>

#include "platform/rules/reading_order.h"
#include "platform/web/dom.h"

namespace {

struct Placed {
    std::vector<int> controls;
    std::vector<ws::Rect> places;
};

std::map<int, Placed>& PlacedControls() {
    static auto* const placed = new std::map<int, Placed>;
    return *placed;
}

}  // namespace

void NoteControlPlace(int window, int control, const ws::Rect& place) {
    Placed& placed = PlacedControls()[window];
    placed.controls.push_back(control);
    placed.places.push_back(place);
    const std::vector<std::size_t> order = ReadingOrder(placed.places);
    for (std::size_t at = 0; at < order.size(); ++at) {
        qd_set_reading_order(placed.controls[at], static_cast<int>(order[at]));
    }
}

void ForgetControlPlaces(int window) {
    PlacedControls().erase(window);
}
