#include "platform/rules/reading_order.h"

#include <algorithm>
#include <numeric>

std::vector<std::size_t> ReadingOrder(const std::vector<ws::Rect>& places) {
    std::vector<std::size_t> byTop(places.size());
    std::iota(byTop.begin(), byTop.end(), std::size_t{0});
    std::stable_sort(byTop.begin(), byTop.end(), [&](std::size_t a, std::size_t b) {
        return places[a].top != places[b].top ? places[a].top < places[b].top
                                              : places[a].left < places[b].left;
    });
    // Rows: a control whose middle lies above the row's bottom joins the row and may
    // lower it; one whose middle lies below starts the next.
    std::vector<std::vector<std::size_t>> rows;
    long bottom = -1;
    for (const std::size_t at : byTop) {
        const ws::Rect& place = places[at];
        if (rows.empty() || place.top + place.bottom >= 2 * bottom) {
            rows.emplace_back();
            bottom = place.bottom;
        } else {
            bottom = std::max<long>(bottom, place.bottom);
        }
        rows.back().push_back(at);
    }
    std::vector<std::size_t> order(places.size());
    std::size_t next = 0;
    for (std::vector<std::size_t>& row : rows) {
        std::stable_sort(row.begin(), row.end(), [&](std::size_t a, std::size_t b) {
            return places[a].left < places[b].left;
        });
        for (const std::size_t at : row) {
            order[at] = next++;
        }
    }
    return order;
}
