#include "platform/rules/move_keys.h"

MoveAnswer AnswerMoveKey(MoveKey key) {
    switch (key) {
        case MoveKey::Left:
            return {MoveAnswer::Step, -kMoveKeyStep, 0};
        case MoveKey::Right:
            return {MoveAnswer::Step, kMoveKeyStep, 0};
        case MoveKey::Up:
            return {MoveAnswer::Step, 0, -kMoveKeyStep};
        case MoveKey::Down:
            return {MoveAnswer::Step, 0, kMoveKeyStep};
        case MoveKey::Enter:
        case MoveKey::Click:
            return {MoveAnswer::Finish, 0, 0};
        case MoveKey::Escape:
            return {MoveAnswer::PutBack, 0, 0};
        case MoveKey::Other:
            break;
    }
    return {MoveAnswer::Nothing, 0, 0};
}
