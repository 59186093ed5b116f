// The edit field's limit is in GBK bytes, and it gives back the bytes the
// program set until the user changes them.
#include "platform/qt/byte_limit_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "gui_test_support.h"

using namespace Qt::StringLiterals;

namespace {

class ByteEditTest : public testing::Test {
  protected:
    ByteEditTest() : m_edit(new ByteEdit(m_parent, 1000)) {}

    void Limit(std::size_t bytes) { m_edit->Send(EM_LIMITTEXT, bytes); }
    std::string Bytes() const { return m_edit->Text(); }

    QWidget m_parent;
    ByteEdit* m_edit;
};

struct EditCase {
    const char* name;
    std::size_t limit;
    std::vector<const char16_t*> commits;  // one input-method commit each
    const char16_t* shown;
};

void PrintTo(const EditCase& c, std::ostream* out) {
    *out << c.name;
}

class ByteEditLimitTest : public ByteEditTest, public testing::WithParamInterface<EditCase> {};

TEST_P(ByteEditLimitTest, UserInputIsCutToTheByteLimitNeverInsideACharacter) {
    Limit(GetParam().limit);
    for (const char16_t* text : GetParam().commits) {
        Commit(*m_edit, QString::fromUtf16(text));
    }
    EXPECT_EQ(m_edit->text(), QString::fromUtf16(GetParam().shown));
    EXPECT_LE(Bytes().size(), GetParam().limit);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ByteEditLimitTest,
    testing::Values(
        EditCase{"FifteenChineseFillThirty", 30, std::vector<const char16_t*>(16, u"中"),
                 u"中中中中中中中中中中中中中中中"},
        EditCase{"CommitCutAtTheLastWholeCharacter", 5, {u"ab中文"}, u"ab中"},
        EditCase{"OneByteLeftRefusesAChineseCharacter", 4, {u"abc", u"中", u"d"}, u"abcd"},
        EditCase{"CharactersGbkLacksAreRefused", 30, {u"a😀b\u0E01c"}, u"abc"},
        EditCase{"ControlCharactersAreRefused",
                 30,
                 {u"a\tb\x01"
                  u"c"},
                 u"abc"},
        EditCase{"TextEndsAtTheFirstLineBreak", 30, {u"line1\nline2"}, u"line1"},
        EditCase{"TextEndsAtACarriageReturn", 30, {u"ab\r\ncd"}, u"ab"}),
    [](const testing::TestParamInfo<EditCase>& param) { return param.param.name; });

TEST_F(ByteEditTest, PasteInsertsOnlyWhatFits) {
    Limit(6);
    Commit(*m_edit, u"a"_s);
    QApplication::clipboard()->setText(u"一二三四五"_s);
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m_edit->text(), u"a一二"_s);
}

TEST_F(ByteEditTest, ProgramTextMayExceedTheLimitAndTheUserCanOnlyShortenIt) {
    Limit(3);
    m_edit->SetText("\xD6\xD0\xCE\xC4");  // 中文
    EXPECT_EQ(m_edit->text(), u"中文"_s);
    QTest::keyClick(m_edit, Qt::Key_End);
    QTest::keyClicks(m_edit, u"x"_s);
    EXPECT_EQ(m_edit->text(), u"中文"_s);
    QTest::keyClick(m_edit, Qt::Key_Backspace);
    EXPECT_EQ(m_edit->text(), u"中"_s);
}

TEST_F(ByteEditTest, UnchangedFieldGivesBackTheBytesSetEvenWhenNotGbk) {
    m_edit->SetText("\xFF\x41");
    EXPECT_EQ(m_edit->text(), u"\uF8F5A"_s);
    EXPECT_EQ(Bytes(), "\xFF\x41");
}

struct KeptBytesCase {
    const char* name;
    const char* set;
    std::vector<Qt::Key> keys;  // before typing
    const char16_t* typed;
    std::vector<Qt::Key> after;  // after typing
    const char* bytes;
};

void PrintTo(const KeptBytesCase& c, std::ostream* out) {
    *out << c.name;
}

class ByteEditKeptBytesTest : public ByteEditTest,
                              public testing::WithParamInterface<KeptBytesCase> {};

// An edit changes the bytes of the characters it inserts or removes, and no others.
TEST_P(ByteEditKeptBytesTest, EditsKeepTheBytesOfUntouchedCharacters) {
    m_edit->SetText(GetParam().set);
    for (Qt::Key key : GetParam().keys) {
        QTest::keyClick(m_edit, key);
    }
    if (const QString typed = QString::fromUtf16(GetParam().typed); !typed.isEmpty()) {
        Commit(*m_edit, typed);
    }
    for (Qt::Key key : GetParam().after) {
        QTest::keyClick(m_edit, key);
    }
    EXPECT_EQ(Bytes(), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ByteEditKeptBytesTest,
    testing::Values(KeptBytesCase{"TypedAndDeletedAtTheEnd",
                                  "\xFF\x41",
                                  {Qt::Key_End},
                                  u"x",
                                  {Qt::Key_Backspace},
                                  "\xFF\x41"},
                    KeptBytesCase{"LoneLeadByte",
                                  "\x81\xFF\x41",
                                  {Qt::Key_End},
                                  u"x",
                                  {Qt::Key_Backspace},
                                  "\x81\xFF\x41"},
                    KeptBytesCase{
                        "TypedAtTheStart", "\xFF\x41", {Qt::Key_Home}, u"z", {}, "z\xFF\x41"},
                    KeptBytesCase{"TypedBetween",
                                  "\xD6\xD0\xFF",
                                  {Qt::Key_Home, Qt::Key_Right},
                                  u"\u6587",
                                  {},
                                  "\xD6\xD0\xCE\xC4\xFF"},
                    KeptBytesCase{"OnlyTheDeletedCharacterGoes",
                                  "\x41\xFF\x42\xFE",
                                  {Qt::Key_Home, Qt::Key_Delete},
                                  u"",
                                  {},
                                  "\xFF\x42\xFE"}),
    [](const testing::TestParamInfo<KeptBytesCase>& param) { return param.param.name; });

struct UndoCase {
    const char* name;
    const char16_t* pasted;
    const char16_t* shownAfterPaste;
};

void PrintTo(const UndoCase& c, std::ostream* out) {
    *out << c.name;
}

class ByteEditUndoTest : public ByteEditTest, public testing::WithParamInterface<UndoCase> {};

// Undo and redo work across a paste whether it was taken whole, cut or filtered.
TEST_P(ByteEditUndoTest, UndoAndRedoStepOverThePasteAndTheTyping) {
    Limit(30);
    QTest::keyClicks(m_edit, u"abc"_s);
    QApplication::clipboard()->setText(QString::fromUtf16(GetParam().pasted));
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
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
    Cases, ByteEditUndoTest,
    testing::Values(UndoCase{"TakenWhole", u"xyz", u"abcxyz"},
                    UndoCase{"CutAtTheLimit", u"xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx",
                             u"abcxxxxxxxxxxxxxxxxxxxxxxxxxxx"},
                    UndoCase{"Filtered", u"x\U0001F600y", u"abcxy"},
                    UndoCase{"FirstLineOnly", u"x\ny", u"abcx"}),
    [](const testing::TestParamInfo<UndoCase>& param) { return param.param.name; });

TEST_F(ByteEditTest, UndoBringsBackBytesThatAreNotGbk) {
    m_edit->SetText("\xFF\x41");
    QTest::keyClick(m_edit, Qt::Key_End);
    QTest::keyClick(m_edit, Qt::Key_Backspace);
    QTest::keyClick(m_edit, Qt::Key_Backspace);
    EXPECT_EQ(Bytes(), "");
    QTest::keyClick(m_edit, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(m_edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Bytes(), "\xFF\x41");
}

TEST_F(ByteEditTest, ProgramTextStartsAFreshHistory) {
    QTest::keyClicks(m_edit, u"abc"_s);
    m_edit->SetText("4142");
    EXPECT_FALSE(m_edit->CanUndo());
    QTest::keyClick(m_edit, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Bytes(), "4142");
}

struct CueCase {
    const char* name;
    std::size_t limit;
    const char16_t* pasted;
    int cues;
};

void PrintTo(const CueCase& c, std::ostream* out) {
    *out << c.name;
}

class ByteEditCueTest : public ByteEditTest, public testing::WithParamInterface<CueCase> {};

// What is refused is not refused silently.
TEST_P(ByteEditCueTest, RefusedInputSoundsTheBell) {
    Limit(GetParam().limit);
    int cues = 0;
    QObject::connect(m_edit, &QLineEdit::inputRejected, [&cues] { ++cues; });
    QApplication::clipboard()->setText(QString::fromUtf16(GetParam().pasted));
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(cues, GetParam().cues);
}

INSTANTIATE_TEST_SUITE_P(Cases, ByteEditCueTest,
                         testing::Values(CueCase{"FitsWhole", 30, u"ab\u4E2D", 0},
                                         CueCase{"LineBreakIsNoRefusal", 30, u"ab\ncd", 0},
                                         CueCase{"CharacterGbkLacks", 30, u"a\U0001F600b", 1},
                                         CueCase{"CutAtTheLimit", 3, u"abcd", 1},
                                         CueCase{"NothingFits", 1, u"\u4E2D", 1}),
                         [](const testing::TestParamInfo<CueCase>& param) {
                             return param.param.name;
                         });

}  // namespace
