// The system menu, the About box it opens, and the ways the dialog ends.
#include <QApplication>
#include <QLabel>
#include <QMenu>

#include <cstdlib>
#include <ostream>
#include <vector>

#include "main_dialog_fixture.h"

using namespace Qt::StringLiterals;

namespace {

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
    Run([&](QWidget& window) {
        QStringList items;
        EXPECT_TRUE(OnNextPopup([&] { GetParam().open(window); },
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
    Run([&](QWidget&) {
        QTest::mouseClick(&Edit(IDC_SOURCE), Qt::LeftButton);
        QStringList items;
        EXPECT_TRUE(OnNextPopup([] { Key(Qt::Key_F10, Qt::ShiftModifier); },
                                [&](QWidget& popup) { items = Items(popup); }));
        EXPECT_FALSE(items.contains(u"关于 Quorlin(&A)..."_s)) << items.join(u'|').toStdString();
        EXPECT_FALSE(items.isEmpty());
    });
}

TEST_F(MainDialogTest, AboutBoxRunsModallyOverTheDialogAndClosesBackToIt) {
    Run([&](QWidget& window) {
        Fill(IDC_SOURCE, u"x"_s);
        const bool opened = OnNextModal(
            [&] {
                OnNextPopup([] { Key(Qt::Key_Space, Qt::AltModifier); },
                            [](QWidget& popup) { Choose(popup, 3); });
            },
            [&](QWidget& about) {
                EXPECT_EQ(about.windowTitle(), u"关于 Quorlin"_s);
                EXPECT_EQ(about.parentWidget(), &window);
                EXPECT_EQ(about.windowModality(), Qt::WindowModal);
                const QPoint offCentre = about.geometry().center() - window.geometry().center();
                EXPECT_LE(std::abs(offCentre.x()), 1) << offCentre.x();
                EXPECT_LE(std::abs(offCentre.y()), 1) << offCentre.y();
                QStringList labels;
                for (const QLabel* label : about.findChildren<QLabel*>()) {
                    labels << label->text();
                }
                EXPECT_TRUE(labels.contains(u"Quorlin 1.0 版"_s))
                    << labels.join(u'|').toStdString();
                EXPECT_TRUE(
                    QTest::qWaitFor([] { return ControlId(QApplication::focusWidget()) == IDOK; }));
                // Keys aimed at the main dialog reach nothing while the box is up.
                QTest::keyClick(window.windowHandle(), Qt::Key_Y);
                Key(Qt::Key_Return);
            });
        EXPECT_TRUE(opened);
        EXPECT_EQ(Edit(IDC_SOURCE).text(), u"x"_s);
        EXPECT_TRUE(window.isVisible());
    });
}

TEST_F(MainDialogTest, SystemCommands0x0010To0x001FOpenTheAboutBox) {
    std::vector<UINT> opening;
    Run([&](QWidget&) {
        for (UINT command = 0x000F; command <= 0x0020; ++command) {
            if (OnNextModal([&] { m_dialog.SendMessage(WM_SYSCOMMAND, command); },
                            [](QWidget&) { Key(Qt::Key_Escape); })) {
                opening.push_back(command);
            }
        }
    });
    std::vector<UINT> expected;
    for (UINT command = 0x0010; command <= 0x001F; ++command) {
        expected.push_back(command);
    }
    EXPECT_EQ(opening, expected);
}

void EndWithEscape(CConverterDlg&, QWidget&) {
    Key(Qt::Key_Escape);
}
void EndWithSpaceOnExit(CConverterDlg&, QWidget&) {
    Key(Qt::Key_Space);
}
void EndWithAltF4(CConverterDlg&, QWidget&) {
    Key(Qt::Key_F4, Qt::AltModifier);
}
void EndWithCloseButton(CConverterDlg&, QWidget& window) {
    window.close();
}
void EndWithCloseCommand(CConverterDlg& dialog, QWidget&) {
    dialog.SendMessage(WM_SYSCOMMAND, SC_CLOSE);
}
void EndWithCloseItem(CConverterDlg&, QWidget&) {
    OnNextPopup([] { Key(Qt::Key_Space, Qt::AltModifier); },
                [](QWidget& popup) { Choose(popup, 1); });
}

struct EndCase {
    const char* name;
    void (*end)(CConverterDlg& dialog, QWidget& window);
};

void PrintTo(const EndCase& c, std::ostream* out) {
    *out << c.name;
}

class EndingTest : public MainDialogTest, public testing::WithParamInterface<EndCase> {};

TEST_P(EndingTest, EndsTheDialogAsCancelAndClearsTheMainWindow) {
    const INT_PTR result = Run([&](QWidget& window) { GetParam().end(m_dialog, window); });
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, EndingTest,
    testing::Values(EndCase{"Escape", EndWithEscape}, EndCase{"SpaceOnExit", EndWithSpaceOnExit},
                    EndCase{"AltF4", EndWithAltF4}, EndCase{"CloseButton", EndWithCloseButton},
                    EndCase{"CloseCommand", EndWithCloseCommand},
                    EndCase{"CloseItem", EndWithCloseItem}),
    [](const testing::TestParamInfo<EndCase>& param) { return param.param.name; });

}  // namespace
