// Our XPM reader against the toolkit's: the same pixels for every form it reads,
// and the toolkit's own answer for every form it leaves alone.
#include <gtest/gtest.h>

#include <QImage>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/qt/xpm_image.h"
#include "res/icons.h"
#include "res/resource_ids.h"

namespace {

QImage ToolkitImage(const char* const* xpm) {
    return QImage(xpm).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST(XpmImageTest, ProgramIconHasTheToolkitsPixels) {
    const char* const* xpm = FindIconXpm(IDR_MAINFRAME);
    ASSERT_NE(xpm, nullptr);
    const std::optional<QImage> ours = PlainXpmImage(xpm);
    ASSERT_TRUE(ours.has_value());
    EXPECT_EQ(ours->format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(*ours, ToolkitImage(xpm));
    EXPECT_EQ(ImageFromXpm(xpm), *ours);
}

struct XpmCase {
    const char* name;
    bool readHere;
    std::vector<const char*> rows;
};

void PrintTo(const XpmCase& form, std::ostream* out) {
    *out << form.name;
}

class XpmFormTest : public testing::TestWithParam<XpmCase> {};

TEST_P(XpmFormTest, SameImageAsTheToolkit) {
    const char* const* xpm = GetParam().rows.data();
    EXPECT_EQ(ImageFromXpm(xpm), ToolkitImage(xpm));
    EXPECT_EQ(PlainXpmImage(xpm).has_value(), GetParam().readHere);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, XpmFormTest,
    testing::Values(
        XpmCase{"TwoCharactersAPixel",
                true,
                {"3 2 3 2", "aa c None", "ab c #102030", "ba c #FFFFFF", "aaabba", "babaab"}},
        XpmCase{"LowerCaseHexAndNone", true, {"2 1 2 1", "x c #a0b0c0", "o c none", "xo"}},
        // Forms our reader leaves to the toolkit.
        XpmCase{"NamedColour", false, {"2 1 2 1", "r c red", "g c #00FF00", "rg"}},
        XpmCase{"SymbolicKeyFirst", false, {"1 1 1 1", "a s mask c #000000", "a"}},
        XpmCase{"PixelWithoutColour", false, {"2 1 1 1", "a c #000000", "ab"}},
        // Not XPM at all: both give a null image.
        XpmCase{"HeaderNotNumbers", false, {"two by one", "a c #000000", "aa"}},
        XpmCase{"ZeroWidth", false, {"0 1 1 1", "a c #000000", ""}},
        XpmCase{"ShortRow", false, {"4 1 1 1", "a c #000000", "aa"}}),
    [](const testing::TestParamInfo<XpmCase>& form) { return std::string(form.param.name); });

}  // namespace
