// Which dialogs are centred, and where a centred dialog and a message box go, on every
// backend.
#include "platform/rules/window_placement.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Both coordinates must be 0; a single one off the origin is enough to count as a position.
TEST(WindowPlacementTest, OnlyATemplateAtTheOriginIsCentred) {
    struct Case {
        short x, y;
        bool centred;
    };
    const Case cases[] = {{0, 0, true}, {0, 10, false}, {10, 0, false}, {10, 10, false}};
    for (const Case& c : cases) {
        DialogTemplate dialogTemplate{};
        dialogTemplate.x = c.x;
        dialogTemplate.y = c.y;
        EXPECT_EQ(CentredWhenOpened(dialogTemplate), c.centred) << c.x << ", " << c.y;
    }
}

// The dialog is centred in the owner's frame, or in the work area without one, and then moved
// inside the work area. Over the owner at 305, 429 that is 305 + (669 - 359) / 2 = 460 and 429 +
// (166 - 114) / 2 = 455. At the bottom right the centred 1100, 900 is brought back to 1280 - 300 =
// 980 and 1024 - 200 = 824. When the dialog is larger than the area, the left and top limits win
// over the right and bottom ones.
TEST(WindowPlacementTest, CentresOverTheOwnerOrInTheWorkAreaAndStaysInIt) {
    const ws::Rect screen{0, 0, 1280, 1024};
    const ws::Rect panelAtTop{0, 30, 1280, 1024};
    struct Case {
        const char* name;
        long width, height;
        ws::Rect workArea;
        std::optional<ws::Rect> owner;
        FramePosition expected;
    };
    const Case cases[] = {
        {"no owner: the work area's centre", 669, 166, screen, std::nullopt, {305, 429}},
        {"the odd pixel right and below",
         100,
         51,
         ws::Rect{0, 0, 201, 100},
         std::nullopt,
         {50, 24}},
        {"a work area below a panel", 200, 100, panelAtTop, std::nullopt, {540, 477}},
        {"over the owner's frame", 359, 114, screen, ws::Rect{305, 429, 974, 595}, {460, 455}},
        {"over an owner moved aside", 200, 100, screen, ws::Rect{100, 100, 400, 300}, {150, 150}},
        {"an owner at the left edge: kept in",
         400,
         100,
         screen,
         ws::Rect{-50, 200, 150, 300},
         {0, 200}},
        {"an owner at the bottom right: kept in",
         300,
         200,
         screen,
         ws::Rect{1100, 900, 1400, 1100},
         {980, 824}},
        {"above the panel: kept below it", 200, 100, panelAtTop, ws::Rect{0, 0, 200, 40}, {0, 30}},
        {"larger than the work area: its top left in it", 1500, 1200, screen, std::nullopt, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null owner selects the work area; otherwise the pointer refers to the rectangle held
        // in the case, which outlives the call.
        const FramePosition placed =
            CentredFramePosition(c.width, c.height, c.workArea, c.owner ? &*c.owner : nullptr);
        EXPECT_EQ(placed.x, c.expected.x);
        EXPECT_EQ(placed.y, c.expected.y);
    }
}

TEST(WindowPlacementTest, ATemplateOffTheOriginGoesWhereItSaysAndStaysInTheWorkArea) {
    const ws::Rect panelAtTop{0, 30, 1280, 1024};
    struct Case {
        const char* name;
        long x, y;  // the owner's client origin (or the screen's corner) plus the template's
        FramePosition expected;
    };
    const Case cases[] = {
        {"where it says", 320, 240, {320, 240}},
        {"past the right and the bottom: moved back", 1200, 1000, {1080, 924}},
        {"above the panel: kept below it", 10, 5, {10, 30}},
        {"left of the screen: its left edge in it", -40, 300, {0, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The frame is 200 by 100, so the furthest corner that keeps it inside is 1280 - 200 =
        // 1080 and 1024 - 100 = 924.
        EXPECT_EQ(TemplateFramePosition(200, 100, c.x, c.y, panelAtTop), c.expected);
    }
}

// A window moved by its user may go partly off the work area, but its title bar stays
// where it can be taken again.
TEST(WindowPlacementTest, AMovedWindowKeepsItsTitleBarReachableOnEveryEdge) {
    const ws::Rect panelAtTop{0, 30, 360, 640};
    struct Case {
        const char* name;
        long width, x, y;
        FramePosition expected;
    };
    // Across, the smaller of 96 and the width has to stay visible: on the right 360 - 96 = 264, on
    // the left 96 - 300 = -204, and for a width of 60, 360 - 60 = 300. Down, the whole bar stays
    // between the panel's edge at 30 and 640 - 20 = 620.
    const Case cases[] = {
        {"inside: where it goes", 300, 20, 100, {20, 100}},
        {"past the right: 96 px of the bar stay", 300, 340, 100, {264, 100}},
        {"past the left: 96 px of the bar stay", 300, -280, 100, {-204, 100}},
        {"above the panel: the bar below it", 300, 20, 0, {20, 30}},
        {"past the bottom: the bar stays in", 300, 20, 700, {20, 620}},
        {"narrower than 96 px: all of it stays", 60, 340, 100, {300, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The 20 is the title bar's height; the window's full height plays no part, so its lower
        // portion may leave the work area.
        EXPECT_EQ(MovedFramePosition(c.width, 20, c.x, c.y, panelAtTop), c.expected);
    }
}

}  // namespace
