#include <QAccessible>
#include <QApplication>

#include <vector>

#include "main_dialog_fixture.h"

using namespace Qt::StringLiterals;

namespace {

TEST_F(MainDialogTest, StartsEmptyEncodingWithExitFocused) {
    Run([&](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), u"16进制与字符串的转化"_s);
        EXPECT_TRUE(Edit(IDC_SOURCE).text().isEmpty());
        EXPECT_TRUE(Edit(IDC_ENCODED).text().isEmpty());
        EXPECT_FALSE(Button(IDC_PERCENT_PREFIX).isChecked());
        EXPECT_EQ(Button(IDC_PERCENT_PREFIX).text(), u"带\"%\"前缀"_s);
        EXPECT_TRUE(Button(IDC_DIRECTION).isChecked());
        EXPECT_EQ(Button(IDC_DIRECTION).text(), u"-->>转换为Hex字串"_s);
        EXPECT_EQ(ControlId(QApplication::focusWidget()), IDCANCEL);
        EXPECT_FALSE(window.windowIcon().isNull());
        EXPECT_NE(m_dialog.SendMessage(WM_QUERYDRAGICON), 0);
    });
}

TEST_F(MainDialogTest, TabFollowsTemplateOrder) {
    std::vector<int> visited;
    Run([&](QWidget&) {
        for (int step = 0; step < 7; ++step) {
            Key(Qt::Key_Tab);
            visited.push_back(ControlId(QApplication::focusWidget()));
        }
    });
    EXPECT_EQ(visited, (std::vector<int>{IDC_SOURCE, IDC_ENCODED, IDC_CONVERT, IDC_PERCENT_PREFIX,
                                         IDC_DIRECTION, IDC_ENTITY_CONVERT, IDCANCEL}));
}

QString AccessibleName(QWidget& widget) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&widget);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

TEST_F(MainDialogTest, ControlsAreNamedByLabelOrCaptionAndTheDirectionNameFollowsIt) {
    Run([&](QWidget&) {
        EXPECT_EQ(AccessibleName(Edit(IDC_SOURCE)), u"原始字串"_s);
        EXPECT_EQ(AccessibleName(Edit(IDC_ENCODED)), u"Hex/实体"_s);
        EXPECT_EQ(AccessibleName(Button(IDC_CONVERT)), u"转化"_s);
        EXPECT_EQ(AccessibleName(Button(IDC_PERCENT_PREFIX)), u"带\"%\"前缀"_s);
        Click(IDC_DIRECTION);
        EXPECT_EQ(Button(IDC_DIRECTION).text(), u"<<--还原为原始字串"_s);
        EXPECT_EQ(AccessibleName(Button(IDC_DIRECTION)), u"<<--还原为原始字串"_s);
    });
}

}  // namespace
