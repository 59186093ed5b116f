// The themed icons are icon 128 itself at 32 x 32 and, larger, the same
// pixels as square blocks: nothing smoothed, nothing shifted.
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <string>

#include "res/icons.h"
#include "res/resource_ids.h"

namespace {

QImage ThemedIcon(int size) {
    return QImage(
               QStringLiteral(QUORLIN_ICON_ROOT "/%1x%1/apps/" QUORLIN_ICON_NAME ".png").arg(size))
        .convertToFormat(QImage::Format_ARGB32);
}

QImage Resource() {
    return QImage(FindIconXpm(IDR_MAINFRAME)).convertToFormat(QImage::Format_ARGB32);
}

class ThemedIconTest : public testing::TestWithParam<int> {};

TEST_P(ThemedIconTest, EveryPixelIsTheResourcePixelItCovers) {
    const QImage source = Resource();
    ASSERT_EQ(source.size(), QSize(32, 32));
    const int size = GetParam();
    const QImage icon = ThemedIcon(size);
    ASSERT_EQ(icon.size(), QSize(size, size));
    const int block = size / source.width();
    int wrong = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            wrong += icon.pixel(x, y) != source.pixel(x / block, y / block) ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0) << "pixels that differ at " << size << " x " << size;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ThemedIconTest, testing::Values(QUORLIN_ICON_SIZE_LIST),
                         [](const testing::TestParamInfo<int>& size) {
                             return std::to_string(size.param);
                         });

TEST(ResourceIconTest, KeepsItsTransparentCorners) {
    // The theme shows the icon on any background: the corners the XPM marks
    // None must stay see-through, at every size.
    EXPECT_EQ(qAlpha(Resource().pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(ThemedIcon(256).pixel(0, 0)), 0);
}

}  // namespace
