// The keys of a window moved from the keyboard, for a backend that moves its windows
// itself (the page; Win32 and Qt have their system's own move): after the system
// menu's Move, each arrow key moves the window a step, Enter or a click leaves it where
// it is and Escape puts it back where the move began. Every other key is the move's
// too, and does nothing.
#pragma once

// Click: a mouse button, pen or finger pressed anywhere while the window moves.
enum class MoveKey { Left, Right, Up, Down, Enter, Escape, Click, Other };

// The step an arrow key moves the window by, in pixels, as Windows moves it.
inline constexpr long kMoveKeyStep = 8;

struct MoveAnswer {
    enum Kind { Nothing, Step, Finish, PutBack } kind;
    long dx;  // for Step
    long dy;
};

MoveAnswer AnswerMoveKey(MoveKey key);
