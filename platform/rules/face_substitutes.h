// The faces that stand in for a template's face where the system lacks it, best first,
// as Windows' font substitutes and font linking would choose: one list for every
// backend that draws the dialogs itself (the Qt build's fontconfig, the page's script
// and its style). For the Song face, UMing comes before SungtiL: SungtiL's hyphen fills
// its whole advance, so "-->>" reads as a dash at dialog sizes.
#pragma once

#include <span>
#include <string_view>

// The faces for this one (UTF-8), after the face itself: its own substitutes, then the
// Chinese faces any face falls back to.
std::span<const char* const> FaceSubstitutes(std::string_view face);
