#include "platform/rules/face_substitutes.h"

namespace {

constexpr const char* kSongSubstitutes[] = {
    "SimSun",
    "NSimSun",
    "Songti SC",
    "STSong",
    "AR PL UMing CN",
    "AR PL UMing TW",
    "AR PL SungtiL GB",
    "Noto Serif CJK SC",
    "Noto Serif SC",
    "Noto Sans CJK SC",
    "WenQuanYi Zen Hei",
    "WenQuanYi Micro Hei",
    "Droid Sans Fallback",
};

// Any other face falls back to the Chinese faces alone.
constexpr std::span<const char* const> kChineseFallbacks = std::span(kSongSubstitutes).subspan(7);

}  // namespace

std::span<const char* const> FaceSubstitutes(std::string_view face) {
    if (face == "宋体" || face == "SimSun") {
        return kSongSubstitutes;
    }
    return kChineseFallbacks;
}
