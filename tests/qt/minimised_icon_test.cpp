// The minimised paint as Qt shows it: the icon found among the painted pixels.
#include <QImage>
#include <QPainter>

#include <ostream>

#include "platform/qt/widget_access.h"
#include "res/icons.h"
#include "tests/app/main_dialog_fixture.h"
#include "tests/app/minimised_icon_cases.h"
#include "tests/qt/shown_widget.h"

// Failures name the point.
void PrintTo(const QPoint& point, std::ostream* out) {
    *out << "(" << point.x() << ", " << point.y() << ")";
}

namespace {

// Every opaque pixel of the icon, with its top left at `at`.
bool ShowsIconAt(const QImage& canvas, const QImage& icon, QPoint at) {
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            if (qAlpha(icon.pixel(x, y)) == 255 &&
                canvas.pixel(at + QPoint(x, y)) != icon.pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

// Where the canvas shows the whole icon, top left first; (-1, -1) when nowhere.
QPoint FindIcon(const QImage& canvas, const QImage& icon) {
    for (int y = 0; y + icon.height() <= canvas.height(); ++y) {
        for (int x = 0; x + icon.width() <= canvas.width(); ++x) {
            if (ShowsIconAt(canvas, icon, QPoint(x, y))) {
                return {x, y};
            }
        }
    }
    return {-1, -1};
}

class MinimisedIconTest : public MainDialogTest,
                          public testing::WithParamInterface<MinimisedIconCase> {};

TEST_P(MinimisedIconTest, IconIsDrawnCentredInTheClientArea) {
    const QPoint origin(64, 64);
    QImage canvas(160, 160, QImage::Format_ARGB32);
    canvas.fill(Qt::magenta);
    const QSize client(GetParam().clientWidth, GetParam().clientHeight);
    const QPoint expected(GetParam().iconX, GetParam().iconY);
    Run([&](driver::Shown&) {
        QPainter painter(&canvas);
        painter.translate(origin);
        PaintMinimised(m_dialog, client, painter);
    });
    const QImage icon = QImage(FindIconXpm(IDR_MAINFRAME)).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(FindIcon(canvas, icon) - origin, expected);
    // The icon is told apart from itself a pixel off, so a wrong offset cannot pass.
    EXPECT_FALSE(ShowsIconAt(canvas, icon, origin + expected + QPoint(1, 0)));
}

INSTANTIATE_TEST_SUITE_P(ClientAreas, MinimisedIconTest, testing::ValuesIn(kMinimisedIconCases),
                         [](const testing::TestParamInfo<MinimisedIconCase>& param) {
                             return param.param.name;
                         });

TEST_F(MainDialogTest, NotMinimisedTheDialogPaintsNoIcon) {
    QImage canvas(64, 64, QImage::Format_ARGB32);
    canvas.fill(Qt::magenta);
    Run([&](driver::Shown& window) {
        QPainter painter(&canvas);
        // A real paint of the dialog, which is not minimised.
        ShownWidget(window).render(&painter, QPoint(), QRegion(0, 0, 64, 64));
    });
    const QImage icon = QImage(FindIconXpm(IDR_MAINFRAME)).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(FindIcon(canvas, icon), QPoint(-1, -1));
}

}  // namespace
