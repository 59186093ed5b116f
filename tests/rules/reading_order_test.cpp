// The order a narrow page lays a dialog's controls out in, on every backend's build.
#include "platform/rules/reading_order.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Lets the cases give sizes, as templates do, where ws::Rect holds edges.
ws::Rect At(int left, int top, int width, int height) {
    return {left, top, left + width, top + height};
}

// The expected order lists indexes into places. A control belongs to a row while its middle lies
// within the row's height: the label at 12 to 22 has its middle at 17, inside the field's 10 to
// 24, so the two share a row and the smaller left edge goes first. A control from 40 to 54 has its
// middle at 47, below 24, and starts a new row.
TEST(ReadingOrderTest, RowsFromTheTopEachLeftToRight) {
    struct Case {
        const char* name;
        std::vector<ws::Rect> places;
        std::vector<std::size_t> order;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"a label a little lower than its field reads first",
         {At(60, 10, 300, 14), At(10, 12, 45, 10)},
         {1, 0}},
        {"a row below starts when a middle lies below the row",
         {At(10, 40, 50, 14), At(10, 10, 50, 14), At(70, 10, 50, 14)},
         {2, 0, 1}},
        {"a tall control lowers its row for the ones beside it",
         {At(10, 10, 50, 40), At(70, 30, 50, 14), At(10, 60, 50, 14)},
         {0, 1, 2}},
        {"the template's order breaks a tie", {At(10, 10, 50, 14), At(10, 10, 50, 14)}, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ReadingOrder(c.places), c.order);
    }
}

}  // namespace
