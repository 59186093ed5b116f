// The dialog manager's keys and tab order, for the backends that lay out dialogs
// themselves.
#include "platform/rules/dialog_defaults.h"
#include "platform/rules/dialog_keys.h"
#include "platform/rules/dialog_units.h"

#include <gtest/gtest.h>

#include "platform/backend_interface/neutral_types.h"

namespace {

// Each row fixes a key, the modifiers held and the kind of control with the focus, and expects one
// action. Near-identical rows show which column decides: Return alone clicks a focused push button
// but gives the default command from an edit field, and with Control held it gives None. The
// context-menu key gives KeyMenu on a button, EditMenu on an edit field and None once Shift is
// down.
TEST(DialogKeysTest, EachKeyDoesWhatTheDialogManagerDoesWithIt) {
    using enum DialogKeyAction;
    constexpr auto kButton = FocusedControl::PushButton;
    constexpr auto kEdit = FocusedControl::Edit;
    constexpr auto kOther = FocusedControl::Other;
    struct Case {
        DialogKey key;
        // A bit mask of the ws key flags joined with |, where 0 means no modifier is held.
        unsigned modifiers;
        FocusedControl focus;
        DialogKeyAction action;
    };
    const Case cases[] = {
        {DialogKey::F1, 0, kEdit, Help},
        {DialogKey::F1, ws::kShiftKey, kEdit, Help},  // the help rule decides
        {DialogKey::Escape, 0, kEdit, Cancel},
        {DialogKey::Escape, ws::kShiftKey, kButton, Cancel},
        {DialogKey::Return, 0, kButton, ClickFocused},
        {DialogKey::Return, 0, kEdit, DefaultCommand},
        {DialogKey::Return, 0, kOther, DefaultCommand},
        {DialogKey::Return, ws::kControlKey, kEdit, None},
        {DialogKey::Space, ws::kAltKey, kEdit, KeyMenu},
        {DialogKey::Space, 0, kButton, None},
        {DialogKey::Space, ws::kAltKey | ws::kShiftKey, kButton, None},
        {DialogKey::Menu, 0, kButton, KeyMenu},
        {DialogKey::Menu, 0, kEdit, EditMenu},
        {DialogKey::Menu, ws::kShiftKey, kButton, None},
        {DialogKey::F10, ws::kShiftKey, kOther, KeyMenu},
        {DialogKey::F10, ws::kShiftKey, kEdit, EditMenu},
        {DialogKey::F10, 0, kOther, None},
        {DialogKey::F4, ws::kAltKey, kEdit, Close},
        {DialogKey::F4, 0, kEdit, None},
        {DialogKey::Tab, 0, kEdit, NextTabStop},
        {DialogKey::Tab, ws::kShiftKey, kEdit, PreviousTabStop},
        {DialogKey::Tab, ws::kControlKey, kEdit, None},
        {DialogKey::Other, 0, kEdit, None},
    };
    for (const Case& c : cases) {
        // The enumerators are cast to int so that a failing row can be found by its numbers.
        EXPECT_EQ(DialogManagerKey(c.key, c.modifiers, c.focus), c.action)
            << static_cast<int>(c.key) << " with " << c.modifiers << " on "
            << static_cast<int>(c.focus);
    }
}

// Counting from 0, only controls 1, 2 and 5 are stops that can take the focus. Forward from 2 the
// search passes the disabled 3 and the non-stop 4 to reach 5, and from 5 it goes round past the
// label to 1. Backward from 1 it goes round to 5.
TEST(DialogKeysTest, TabGoesRoundTheStopsThatTakeTheFocus) {
    // A label, two stops, one disabled stop, a control that is no stop, a stop.
    const std::vector<TabStop> controls = {{false, true}, {true, true},  {true, true},
                                           {true, false}, {false, true}, {true, true}};
    struct Case {
        // Empty when the search has no starting control: it then gives the first usable stop going
        // forward, 1, and the last going backward, 5. The start need not be a stop itself, as the
        // row from 4 shows.
        std::optional<std::size_t> from;
        bool backward;
        std::optional<std::size_t> to;
    };
    const Case cases[] = {
        {std::nullopt, false, 1}, {1, false, 2}, {2, false, 5}, {5, false, 1},
        {std::nullopt, true, 5},  {1, true, 5},  {5, true, 2},  {4, false, 5},
    };
    for (const Case& c : cases) {
        // 99 stands for an empty start in the message, since it lies outside the six indexes.
        EXPECT_EQ(NextTabStop(controls, c.from, c.backward), c.to)
            << c.from.value_or(99) << (c.backward ? " back" : " on");
    }
    // With no stop that can take the focus, the round must end with an empty result instead of
    // running on. The first list holds a disabled stop and an enabled non-stop, the second
    // nothing.
    EXPECT_EQ(NextTabStop({{true, false}, {false, true}}, 0, false), std::nullopt);
    EXPECT_EQ(NextTabStop({}, std::nullopt, false), std::nullopt);
}

TEST(DialogUnitsTest, UnitsComeFromTheLettersAndTheHeightRoundedAsMulDiv) {
    // 52 letters of 7 pixels on average: a base of 7 across, 16 down.
    const DialogUnits units(364, 16);
    // Four units across make one base width and eight down one base height: 4 * 7 / 4 = 7 and 8 *
    // 16 / 8 = 16.
    EXPECT_EQ(units.ToPixelsX(4), 7);
    EXPECT_EQ(units.ToPixelsY(8), 16);
    const ws::Rect rect = units.ToPixels(7, 9, 50, 14);
    // 7 * 7 / 4 = 12.25, 9 * 16 / 8 = 18, 50 * 7 / 4 = 87.5 rounds up, 14 * 2 = 28.
    EXPECT_EQ(rect.left, 12);
    EXPECT_EQ(rect.top, 18);
    // The template gives a width and a height while the Rect holds edges, so sizes are checked as
    // differences.
    EXPECT_EQ(rect.right - rect.left, 88);
    EXPECT_EQ(rect.bottom - rect.top, 28);
    EXPECT_EQ(units.ToPixelsX(-2), -4);  // -3.5 rounds away from zero
    // A face too small to measure still has units of one pixel.
    EXPECT_EQ(DialogUnits(0, 0).ToPixelsX(4), 1);
    EXPECT_EQ(DialogUnits(0, 0).ToPixelsY(8), 1);
}

}  // namespace

namespace {

// The message and its wParam alone decide, so no window is needed. 0x0010 lies above the low four
// bits, so ignoring those leaves it intact, and as no system command it yields None. The same IDOK
// yields SetDefaultId under DM_SETDEFID but None under WM_COMMAND.
TEST(DialogDefaultsTest, TheCloseCommandClosesAndClosingIsCancel) {
    struct Case {
        UINT message;
        WPARAM wParam;
        DialogDefault expected;
    };
    const Case cases[] = {
        {WM_SYSCOMMAND, SC_CLOSE, DialogDefault::Close},
        {WM_SYSCOMMAND, SC_CLOSE | 0x2,
         DialogDefault::Close},  // the low four bits are the system's
        {WM_SYSCOMMAND, SC_KEYMENU, DialogDefault::KeyMenu},
        {WM_SYSCOMMAND, SC_MOVE, DialogDefault::Move},
        {WM_SYSCOMMAND, 0x0010, DialogDefault::None},  // the program's own, such as About
        {WM_CLOSE, 0, DialogDefault::CancelCommand},
        {DM_SETDEFID, IDOK, DialogDefault::SetDefaultId},
        {WM_SETICON, ICON_BIG, DialogDefault::SetIcon},
        {WM_COMMAND, IDOK, DialogDefault::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DialogDefaultFor(c.message, c.wParam), c.expected)
            << std::hex << c.message << " " << c.wParam;
    }
}

// A start of -1 asks for no selection whatever the end is, and 0 with -1 asks for all; other pairs
// are a range put in ascending order. An end of -1 becomes the 32-bit 0xFFFFFFFF, so it sorts
// after a start of 2 instead of before it.
TEST(DialogDefaultsTest, SetSelAsksForAllNoneOrTheRangeBetweenItsTwoPositions) {
    struct Case {
        WPARAM start;
        LPARAM end;
        SelectionRequest::Kind kind;
        std::size_t from, to;
    };
    const Case cases[] = {
        {0, -1, SelectionRequest::All, 0, 0},
        {static_cast<WPARAM>(-1), 0, SelectionRequest::None, 0, 0},
        {static_cast<WPARAM>(-1), 3, SelectionRequest::None, 0, 0},
        {2, 5, SelectionRequest::Range, 2, 5},
        // The lower value starts the selection, whichever came first.
        {5, 2, SelectionRequest::Range, 2, 5},
        // -1 at the end is the end of the text, which the field cuts it to.
        {2, -1, SelectionRequest::Range, 2, 0xFFFFFFFF},
    };
    for (const Case& c : cases) {
        const SelectionRequest request = SelectionRequested(c.start, c.end);
        EXPECT_EQ(request.kind, c.kind) << c.start << ", " << c.end;
        // The bounds mean something for a range only; the zeros in the All and None rows are
        // fillers and are not compared.
        if (c.kind == SelectionRequest::Range) {
            EXPECT_EQ(request.start, c.from);
            EXPECT_EQ(request.end, c.to);
        }
    }
}

}  // namespace
