// The Qt backend's byte-limited edit field: each way text comes in, the bell and the
// parent's EN_MAXTEXT, undo, and the bytes the program set given back until the user
// changes them. The rules themselves are tests/rules/'s.

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QMimeData>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "field_fixture.h"
#include "gui_test_support.h"

using namespace Qt::StringLiterals;

namespace {

int g_bells = 0;

// The ways text comes in.
void Type(QWidget& edit, const QString& text) {
    // Key by key, as a keyboard types it, Chinese too.
    for (const QChar character : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(character));
        QCoreApplication::sendEvent(&edit, &press);
    }
}

void Paste(QWidget& edit, const QString& text) {
    QApplication::clipboard()->setText(text);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
}

// Dropped at the end of the field, as dragged from another program.
void Drop(QWidget& edit, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPointF end(edit.width() - 1, edit.height() / 2.0);
    QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &enter);
    QDropEvent drop(end, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&edit, &drop);
}

class ByteLimitEditTest : public testing::Test, protected FieldFixture {
  protected:
    ByteLimitEditTest() {
        g_bells = 0;
        m_desktopBell = SetBellRinger([] { ++g_bells; });
    }
    ~ByteLimitEditTest() override { SetBellRinger(m_desktopBell); }

    void Limit(std::size_t bytes) { m_record->Send(EM_LIMITTEXT, bytes); }
    std::string Bytes() const { return m_record->Text(); }

    BellRinger m_desktopBell = nullptr;
};

// What a route gives the field is cut by the byte limit's rule (its rows are in
// tests/rules/); here each route once, cut at the limit: the bell rings, and the
// parent hears EN_MAXTEXT.
struct RouteCase {
    const char* name;
    void (*insert)(QWidget& edit, const QString& text);
};

void PrintTo(const RouteCase& c, std::ostream* out) {
    *out << c.name;
}

class ByteLimitEditRouteTest : public ByteLimitEditTest,
                               public testing::WithParamInterface<RouteCase> {};

TEST_P(ByteLimitEditRouteTest, WhatTheLimitCutsRingsTheBellAndTellsTheParent) {
    Limit(5);
    GetParam().insert(*m_edit, u"ab中文"_s);
    EXPECT_EQ(m_edit->text(), u"ab中"_s);
    EXPECT_EQ(Bytes(), "ab\xD6\xD0");
    EXPECT_EQ(g_bells, 1);
    EXPECT_EQ(m_parent.maxTextNotices, 1);
}

INSTANTIATE_TEST_SUITE_P(Routes, ByteLimitEditRouteTest,
                         testing::Values(RouteCase{"Typing", Type}, RouteCase{"Paste", Paste},
                                         RouteCase{"InputMethodCommit", Commit},
                                         RouteCase{"Drop", Drop}),
                         [](const testing::TestParamInfo<RouteCase>& param) {
                             return param.param.name;
                         });

TEST_F(ByteLimitEditTest, ProgramTextMayExceedTheLimitAndTheUserCanOnlyShortenIt) {
    Limit(3);
    m_record->SetText("\xD6\xD0\xCE\xC4");  // 中文
    EXPECT_EQ(m_edit->text(), u"中文"_s);
    QTest::keyClick(m_edit, Qt::Key_End);
    QTest::keyClicks(m_edit, u"x"_s);
    EXPECT_EQ(m_edit->text(), u"中文"_s);
    QTest::keyClick(m_edit, Qt::Key_Backspace);
    EXPECT_EQ(m_edit->text(), u"中"_s);
}

TEST_F(ByteLimitEditTest, UnchangedFieldGivesBackTheBytesSetEvenWhenNotGbk) {
    m_record->SetText("\xFF\x41");
    EXPECT_EQ(m_edit->text(), u"\uF8F5A"_s);
    EXPECT_EQ(Bytes(), "\xFF\x41");
}

// Which bytes an edit keeps is the field bytes' rule (tests/rules/); here the
// field keeps them through a commit and a deletion.
TEST_F(ByteLimitEditTest, EditsKeepTheBytesOfUntouchedCharacters) {
    m_record->SetText("\xFF\x41\xFE");
    QTest::keyClick(m_edit, Qt::Key_Home);
    Commit(*m_edit, u"z"_s);
    QTest::keyClick(m_edit, Qt::Key_End);
    QTest::keyClick(m_edit, Qt::Key_Backspace);
    EXPECT_EQ(Bytes(), "z\xFF\x41");
}

struct UndoCase {
    const char* name;
    const char16_t* pasted;
    const char16_t* shownAfterPaste;
};

void PrintTo(const UndoCase& c, std::ostream* out) {
    *out << c.name;
}

class ByteLimitEditUndoTest : public ByteLimitEditTest,
                              public testing::WithParamInterface<UndoCase> {};

// Undo and redo work across a paste whether it was taken whole, cut or filtered.
TEST_P(ByteLimitEditUndoTest, UndoAndRedoStepOverThePasteAndTheTyping) {
    Limit(30);
    QTest::keyClicks(m_edit, u"abc"_s);
    Paste(*m_edit, QString::fromUtf16(GetParam().pasted));
    const QString pasted = QString::fromUtf16(GetParam().shownAfterPaste);
    ASSERT_EQ(m_edit->text(), pasted);

    QTest::keyClick(m_edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_edit->text(), u"abc"_s);
    QTest::keyClick(m_edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(m_edit->text(), u""_s);
    QTest::keyClick(m_edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(m_edit->text(), u"abc"_s);
    QTest::keyClick(m_edit, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(m_edit->text(), pasted);
    EXPECT_EQ(Bytes(), ToAnsi(pasted));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ByteLimitEditUndoTest,
    testing::Values(UndoCase{"TakenWhole", u"xyz", u"abcxyz"},
                    UndoCase{"CutAtTheLimit", u"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
                             u"abcxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
                    UndoCase{"Filtered", u"x\U0001F600y", u"abcxy"},
                    UndoCase{"FirstLineOnly", u"x\ny", u"abcx"}),
    [](const testing::TestParamInfo<UndoCase>& param) { return param.param.name; });

TEST_F(ByteLimitEditTest, UndoBringsBackBytesThatAreNotGbk) {
    m_record->SetText("\xFF\x41");
    QTest::keyClick(m_edit, Qt::Key_End);
    QTest::keyClick(m_edit, Qt::Key_Backspace);
    QTest::keyClick(m_edit, Qt::Key_Backspace);
    EXPECT_EQ(Bytes(), "");
    QTest::keyClick(m_edit, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(m_edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Bytes(), "\xFF\x41");
}

TEST_F(ByteLimitEditTest, ProgramTextStartsAFreshHistory) {
    QTest::keyClicks(m_edit, u"abc"_s);
    m_record->SetText("4142");
    EXPECT_FALSE(m_record->CanUndo());
    QTest::keyClick(m_edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Bytes(), "4142");
}

// Both ways the field refuses: it cuts the edit itself, or the toolkit drops an edit
// of which nothing fits.
struct CueCase {
    const char* name;
    std::size_t limit;
    const char16_t* pasted;
    int bells;
    int maxTextNotices;
};

void PrintTo(const CueCase& c, std::ostream* out) {
    *out << c.name;
}

class ByteLimitEditCueTest : public ByteLimitEditTest,
                             public testing::WithParamInterface<CueCase> {};

// What is refused is not refused silently.
TEST_P(ByteLimitEditCueTest, RefusedInputSoundsTheBell) {
    Limit(GetParam().limit);
    Paste(*m_edit, QString::fromUtf16(GetParam().pasted));
    EXPECT_EQ(g_bells, GetParam().bells);
    EXPECT_EQ(m_parent.maxTextNotices, GetParam().maxTextNotices);
}

INSTANTIATE_TEST_SUITE_P(Cases, ByteLimitEditCueTest,
                         testing::Values(CueCase{"FitsWhole", 30, u"ab\u4E2D", 0, 0},
                                         CueCase{"CharacterGbkLacks", 30, u"a\U0001F600b", 1, 0},
                                         CueCase{"CutAtTheLimit", 3, u"abcd", 1, 1},
                                         CueCase{"NothingFits", 1, u"\u4E2D", 1, 1}),
                         [](const testing::TestParamInfo<CueCase>& param) {
                             return param.param.name;
                         });

}  // namespace
