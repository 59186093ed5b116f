// The edit field's limit is in GBK bytes, and it gives back the bytes the
// program set until the user changes them.
#include "platform/byte_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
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
        EditCase{"ControlCharactersAreRefused", 30, {u"a\tb\nc"}, u"abc"}),
    [](const testing::TestParamInfo<EditCase>& param) { return param.param.name; });

TEST_F(ByteEditTest, PasteInsertsOnlyWhatFits) {
    Limit(6);
    Commit(*m_edit, u"a"_s);
    QApplication::clipboard()->setText(u"一二三四五"_s);
    QTest::keyClick(m_edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(m_edit->text(), u"a一二"_s);
}

TEST_F(ByteEditTest, OnlyCommittedTextCounts) {
    Limit(2);
    QInputMethodEvent composing(u"zhongwen"_s, {});
    QApplication::sendEvent(m_edit, &composing);
    EXPECT_TRUE(m_edit->text().isEmpty());
    Commit(*m_edit, u"中"_s);
    EXPECT_EQ(m_edit->text(), u"中"_s);
    EXPECT_EQ(Bytes(), "\xD6\xD0");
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
    EXPECT_EQ(m_edit->text(), u"\uFFFDA"_s);
    EXPECT_EQ(Bytes(), "\xFF\x41");
    // Once the user edits it, the field holds what it shows.
    QTest::keyClick(m_edit, Qt::Key_End);
    QTest::keyClicks(m_edit, u"B"_s);
    EXPECT_EQ(Bytes(), "?AB");
}

}  // namespace
