// The main dialog as plain Qt would write it: the same title, texts, controls
// and font, placed by the same dialog units, without our class library. It is
// what Quorlin's start-up is held against, so that the difference is the cost
// of the library itself and not of Chinese text or its font.
//
//   plain_dialog [family]
//
// The family defaults to the face Quorlin picks from Debian's fonts.
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {

struct Units {
    int baseX;
    int baseY;
    QRect operator()(int x, int y, int cx, int cy) const {
        return {x * baseX / 4, y * baseY / 8, cx * baseX / 4, cy * baseY / 8};
    }
};

Units UnitsOf(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return {std::max(1, (letters / 26 + 1) / 2), std::max(1, metrics.height())};
}

template <typename Widget>
Widget* Place(QDialog& dialog, const Units& du, const char* text, int x, int y, int cx, int cy) {
    auto* widget = new Widget(QString::fromUtf8(text), &dialog);
    widget->setGeometry(du(x, y, cx, cy));
    return widget;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QFont font(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("AR PL UMing CN"));
    font.setPointSize(9);
    QApplication::setFont(font);
    const Units du = UnitsOf(font);

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("16进制与字符串的转化"));
    dialog.setFixedSize(du(0, 0, 442, 87).size());
    Place<QPushButton>(dialog, du, "退出", 260, 44, 50, 14);
    Place<QLabel>(dialog, du, "原始字串", 9, 11, 33, 8);
    Place<QLineEdit>(dialog, du, "", 45, 9, 390, 14)->setFocus();
    Place<QLabel>(dialog, du, "Hex/实体", 11, 29, 33, 8);
    Place<QLineEdit>(dialog, du, "", 46, 25, 389, 14);
    Place<QPushButton>(dialog, du, "转化", 204, 44, 50, 14);
    Place<QCheckBox>(dialog, du, "带\"%\"前缀", 47, 46, 52, 10);
    Place<QCheckBox>(dialog, du, "-->>转换为Hex字串", 106, 46, 93, 10);
    Place<QPushButton>(dialog, du, "实体转化", 319, 44, 50, 14);
    dialog.show();
    return dialog.exec() == QDialog::Rejected ? 0 : 1;
}
