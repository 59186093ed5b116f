// What only the Qt backend has of the main dialog: the toolkit's accessibility
// names, its message box as drawn, and the system menu it draws itself.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTest>

#include <ostream>

#include "gui_test_support.h"
#include "platform/qt/message_box_width.h"
#include "platform/qt/widget_access.h"
#include "tests/app/main_dialog_fixture.h"
#include "tests/qt/shown_widget.h"

using namespace Qt::StringLiterals;

namespace {

QString AccessibleName(int id, CWnd& dialog) {
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(DialogItemWidget(dialog, id));
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

TEST_F(MainDialogTest, ControlsAreNamedByLabelOrCaptionAndTheDirectionNameFollowsIt) {
    Run([&](driver::Shown& window) {
        EXPECT_FALSE(ShownWidget(window).windowIcon().isNull());
        EXPECT_EQ(AccessibleName(IDC_SOURCE, m_dialog), u"原始字串"_s);
        EXPECT_EQ(AccessibleName(IDC_ENCODED, m_dialog), u"Hex/实体"_s);
        EXPECT_EQ(AccessibleName(IDC_CONVERT, m_dialog), u"转化"_s);
        EXPECT_EQ(AccessibleName(IDC_PERCENT_PREFIX, m_dialog), u"带\"%\"前缀"_s);
        Click(IDC_DIRECTION);
        EXPECT_EQ(Text(IDC_DIRECTION), "<<--还原为原始字串");
        EXPECT_EQ(AccessibleName(IDC_DIRECTION, m_dialog), u"<<--还原为原始字串"_s);
    });
}

// A screen reader's toggle on a check box is a click, as on the window system:
// the dialog hears BN_CLICKED and renames the direction box.
TEST_F(MainDialogTest, AReadersToggleOnTheDirectionBoxIsAClick) {
    Run([&](driver::Shown&) {
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(DialogItemWidget(m_dialog, IDC_DIRECTION));
        ASSERT_NE(accessible, nullptr);
        QAccessibleActionInterface* actions = accessible->actionInterface();
        ASSERT_NE(actions, nullptr);
        ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::toggleAction());
        EXPECT_EQ(Text(IDC_DIRECTION), "<<--还原为原始字串");
        EXPECT_FALSE(accessible->state().checked);  // it starts checked
    });
}

// The box's button speaks the program's language, its title bar is wide enough
// for the caption, and Ctrl+C copies its text as Windows' boxes do.
TEST_F(MainDialogTest, TheMessageBoxIsDrawnInChineseAndCopiesItsText) {
    Run([&](driver::Shown&) {
        const bool shown = driver::OnNextModal(
            [&] { Click(IDC_CONVERT); },
            [](driver::Shown& opened) {
                QWidget& box = ShownWidget(opened);
                QStringList buttons;
                for (const QAbstractButton* button : box.findChildren<QAbstractButton*>()) {
                    buttons << button->text();
                }
                EXPECT_EQ(buttons, QStringList{u"确定"_s});
                EXPECT_GE(box.width(), MessageBoxCaptionWidth(box, box.windowTitle()));
                Key(Qt::Key_C, Qt::ControlModifier);
                EXPECT_EQ(QApplication::clipboard()->text(), u"没有数据！"_s);
                Key(Qt::Key_Return);
            });
        EXPECT_TRUE(shown);
    });
}

QStringList Items(QWidget& popup) {
    QStringList items;
    for (const QAction* action : qobject_cast<QMenu*>(&popup)->actions()) {
        items << (action->isSeparator() ? u"-"_s : action->text());
    }
    return items;
}

void Choose(QWidget& popup, int index) {
    auto* menu = qobject_cast<QMenu*>(&popup);
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(menu->actions().at(index)).center());
}

void OpenWithKeys(QWidget&) {
    Key(Qt::Key_Space, Qt::AltModifier);
}

// The context-menu keys, with the focus where the dialog starts: on Exit.
void OpenWithShiftF10(QWidget&) {
    Key(Qt::Key_F10, Qt::ShiftModifier);
}

void OpenWithMenuKey(QWidget&) {
    Key(Qt::Key_Menu);
}

void OpenWithRightClick(QWidget& window) {
    // Bottom left: the dialog's own background, no control there.
    QTest::mouseClick(window.windowHandle(), Qt::RightButton, {}, QPoint(4, window.height() - 4));
}

struct OpenCase {
    const char* name;
    void (*open)(QWidget& window);
};

void PrintTo(const OpenCase& c, std::ostream* out) {
    *out << c.name;
}

class SystemMenuTest : public MainDialogTest, public testing::WithParamInterface<OpenCase> {};

TEST_P(SystemMenuTest, ListsMoveCloseAndTheAboutEntry) {
    Run([&](driver::Shown& window) {
        QStringList items;
        EXPECT_TRUE(OnNextPopup([&] { GetParam().open(ShownWidget(window)); },
                                [&](QWidget& popup) { items = Items(popup); }));
        EXPECT_EQ(items, (QStringList{u"移动(&M)"_s, u"关闭(&C)\tAlt+F4"_s, u"-"_s,
                                      u"关于 Quorlin(&A)..."_s}));
    });
}

INSTANTIATE_TEST_SUITE_P(Openings, SystemMenuTest,
                         testing::Values(OpenCase{"AltSpace", OpenWithKeys},
                                         OpenCase{"ShiftF10", OpenWithShiftF10},
                                         OpenCase{"MenuKey", OpenWithMenuKey},
                                         OpenCase{"RightClick", OpenWithRightClick}),
                         [](const testing::TestParamInfo<OpenCase>& param) {
                             return param.param.name;
                         });

// In an edit field the context-menu keys open the field's own menu.
TEST_F(MainDialogTest, ContextMenuKeysInAFieldOpenItsEditMenu) {
    Run([&](driver::Shown&) {
        QTest::mouseClick(DialogItemWidget(m_dialog, IDC_SOURCE), Qt::LeftButton);
        QStringList items;
        EXPECT_TRUE(OnNextPopup([] { Key(Qt::Key_F10, Qt::ShiftModifier); },
                                [&](QWidget& popup) { items = Items(popup); }));
        EXPECT_FALSE(items.contains(u"关于 Quorlin(&A)..."_s)) << items.join(u'|').toStdString();
        EXPECT_FALSE(items.isEmpty());
    });
}

// The menu's About entry opens the box, which is window-modal: keys aimed at the
// main dialog reach nothing while it is up.
TEST_F(MainDialogTest, TheAboutEntryOpensTheBoxModalToTheDialog) {
    Run([&](driver::Shown& shown) {
        QWidget& window = ShownWidget(shown);
        Fill(IDC_SOURCE, "x");
        const bool opened = OnNextModal(
            [&] {
                OnNextPopup([] { Key(Qt::Key_Space, Qt::AltModifier); },
                            [](QWidget& popup) { Choose(popup, 3); });
            },
            [&](QWidget& about) {
                EXPECT_EQ(about.windowTitle(), u"关于 Quorlin"_s);
                EXPECT_EQ(about.windowModality(), Qt::WindowModal);
                QTest::keyClick(window.windowHandle(), Qt::Key_Y);
                Key(Qt::Key_Return);
            });
        EXPECT_TRUE(opened);
        EXPECT_EQ(Text(IDC_SOURCE), "x");
    });
}

}  // namespace
