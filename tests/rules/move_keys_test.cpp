// What each key does to a window moved from the keyboard, on every backend that moves
// its windows itself.
#include "platform/rules/move_keys.h"

#include <gtest/gtest.h>

namespace {

TEST(MoveKeysTest, ArrowsStepEnterOrAClickLeavesItEscapePutsItBackAndNothingElseMovesIt) {
    struct Case {
        MoveKey key;
        MoveAnswer::Kind kind;
        long dx, dy;
    };
    const Case cases[] = {
        {MoveKey::Left, MoveAnswer::Step, -8, 0},   {MoveKey::Right, MoveAnswer::Step, 8, 0},
        {MoveKey::Up, MoveAnswer::Step, 0, -8},     {MoveKey::Down, MoveAnswer::Step, 0, 8},
        {MoveKey::Enter, MoveAnswer::Finish, 0, 0}, {MoveKey::Escape, MoveAnswer::PutBack, 0, 0},
        {MoveKey::Click, MoveAnswer::Finish, 0, 0}, {MoveKey::Other, MoveAnswer::Nothing, 0, 0},
    };
    for (const Case& c : cases) {
        const MoveAnswer answer = AnswerMoveKey(c.key);
        EXPECT_EQ(answer.kind, c.kind) << static_cast<int>(c.key);
        EXPECT_EQ(answer.dx, c.dx) << static_cast<int>(c.key);
        EXPECT_EQ(answer.dy, c.dy) << static_cast<int>(c.key);
    }
}

}  // namespace
