// What an edit field keeps of an insertion, its limit counted in GBK bytes as the
// window system counts it for an ANSI field: a Chinese character takes two. One rule
// for every way the user puts text in: typing, pasting, dropping and an input
// method's commits. EM_REPLACESEL goes through it too on a backend whose field takes
// that message; the framework never sends it. When the limit cuts or refuses an
// insertion (`full`), the field tells its parent EN_MAXTEXT, as the window system's
// field does; every backend keeps that promise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The limit EM_LIMITTEXT sets with this request: 0 asks for the largest there is.
std::size_t RequestedByteLimit(std::uintptr_t requested);

struct FittedInsertion {
    std::u16string text;   // what goes in place of the selection
    bool refused = false;  // something was left out: the field rings
    bool full = false;     // the limit left it out: the field's parent hears EN_MAXTEXT
};

// The part of `inserted` that fits in place of text[selectionStart, selectionEnd): the
// first line only, then character by character (a surrogate pair is one), control
// characters and characters GBK lacks refused, until one does not fit. A line break is
// where a single line ends, not a refusal.
FittedInsertion FitToByteLimit(std::u16string_view text, std::size_t selectionStart,
                               std::size_t selectionEnd, std::size_t limit,
                               std::u16string_view inserted);
