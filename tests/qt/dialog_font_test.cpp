// The dialog face: "-->>" keeps its two hyphens apart at the dialog's size and
// at twice that, and the windows without a template (message boxes, the system
// menu) use the same face as the dialogs.
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>

#include <gtest/gtest.h>

#include <string>

#include "gui_test_support.h"
#include "platform/backend_interface/window_system.h"
#include "platform/framework/framework.h"
#include "platform/qt/dialog_face.h"
#include "res/dialog_template.h"

namespace {

QFont ConverterFont() {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(IDD_CONVERTER_DIALOG);
    EXPECT_NE(dialogTemplate, nullptr);
    return DialogFont(*dialogTemplate);
}

// Ink is a pixel at least a quarter covered: antialiasing leaves a faint
// fringe beside a stroke that ends between two pixels, which the eye reads as
// background.
bool ColumnHasInk(const QImage& image, int x) {
    for (int y = 0; y < image.height(); ++y) {
        if (qGray(image.pixel(x, y)) < 192) {
            return true;
        }
    }
    return false;
}

// The columns of the two hyphens as '#' (ink) and '.' (none), device pixels.
std::string HyphenColumns(const QFont& font, int scale) {
    const QString text = QStringLiteral("-->>");
    const QFontMetricsF metrics(font);
    const int margin = 4;
    const QSizeF size(metrics.horizontalAdvance(text) + 2 * margin, metrics.height() + 2 * margin);
    QImage image((size * scale).toSize() + QSize(1, 1), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(margin, margin + metrics.ascent()), text);
    }
    const int end = qRound((margin + 2 * metrics.horizontalAdvance(QLatin1Char('-'))) * scale);
    std::string columns;
    for (int x = margin * scale; x < end; ++x) {
        columns += ColumnHasInk(image, x) ? '#' : '.';
    }
    return columns;
}

class HyphenGapTest : public testing::TestWithParam<int> {};

TEST_P(HyphenGapTest, TwoHyphensHaveAColumnWithoutInkBetweenThem) {
    const QFont font = ConverterFont();
    const std::string columns = HyphenColumns(font, GetParam());
    const auto first = columns.find('#');
    const auto last = columns.rfind('#');
    ASSERT_NE(first, std::string::npos) << "no hyphen drawn";
    EXPECT_LT(columns.find('.', first), last)
        << QFontInfo(font).family().toStdString() << ": " << columns;
}

INSTANTIATE_TEST_SUITE_P(Scales, HyphenGapTest, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& param) {
                             return "Scale" + std::to_string(param.param);
                         });

TEST(ProgramFontTest, MessageBoxTextIsInTheDialogsFace) {
    QString family;
    const bool opened = OnNextModal(
        [] {
            ws::ShowMessageBox(nullptr, "-->>\xD7\xAA\xBB\xBB\xCE\xAAHex\xD7\xD6\xB4\xAE", "",
                               MB_OK);
        },
        [&](QWidget& modal) {
            auto* label = modal.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            ASSERT_NE(label, nullptr);
            family = QFontInfo(label->font()).family();
        });
    ASSERT_TRUE(opened);
    EXPECT_EQ(family, QFontInfo(ConverterFont()).family());
}

TEST(ProgramFontTest, SystemMenuIsInTheDialogsFace) {
    CDialog dialog(IDD_CONVERTER_DIALOG);
    QString dialogFamily;
    QString menuFamily;
    RunModal(dialog, [&](QWidget& window) {
        dialogFamily = QFontInfo(window.font()).family();
        EXPECT_TRUE(
            OnNextPopup([] { Key(Qt::Key_Space, Qt::AltModifier); },
                        [&](QWidget& popup) { menuFamily = QFontInfo(popup.font()).family(); }));
    });
    EXPECT_FALSE(dialogFamily.isEmpty());
    EXPECT_EQ(menuFamily, dialogFamily);
}

}  // namespace
