// Chinese arrives through an input method (fcitx5 or IBus behind Qt's
// platform input context) as preedit text while it is composed, then as a
// commit. Only the commit is the field's text: the preedit neither counts
// against the byte limit nor is read by the data exchange.
#include <QApplication>
#include <QInputMethodEvent>
#include <QVariant>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

#include "platform/qt/byte_edit.h"

using namespace Qt::StringLiterals;

namespace {

class InputMethodTest : public testing::Test {
  protected:
    InputMethodTest() : m_edit(new ByteEdit(m_parent, 1000)) {}

    void Limit(std::size_t bytes) { m_edit->Send(EM_LIMITTEXT, bytes); }

    // What an input method sends while the user composes.
    void Compose(const QString& preedit) {
        QInputMethodEvent event(preedit, {});
        QApplication::sendEvent(m_edit, &event);
    }
    // The commit, which ends the composition in the same event.
    void Commit(const QString& text, int replaceFrom = 0, int replaceLength = 0) {
        QInputMethodEvent event;
        event.setCommitString(text, replaceFrom, replaceLength);
        QApplication::sendEvent(m_edit, &event);
    }

    QWidget m_parent;
    ByteEdit* m_edit;
};

TEST_F(InputMethodTest, FieldsTakeInputMethods) {
    // The platform input context attaches only to widgets that say so.
    EXPECT_TRUE(m_edit->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(m_edit->inputMethodQuery(Qt::ImEnabled).toBool());
}

TEST_F(InputMethodTest, PreeditLongerThanTheRoomLeftIsNeitherCutNorRead) {
    Limit(4);
    Commit(u"ab"_s);
    Compose(u"zhong'wen"_s);
    EXPECT_EQ(m_edit->text(), u"ab"_s);
    EXPECT_EQ(m_edit->Text(), "ab");
    EXPECT_EQ(m_edit->inputMethodQuery(Qt::ImSurroundingText).toString(), u"ab"_s);
    Commit(u"中"_s);
    EXPECT_EQ(m_edit->text(), u"ab中"_s);
    EXPECT_EQ(m_edit->Text(), "ab\xD6\xD0");
}

TEST_F(InputMethodTest, CommitAfterPreeditIsCutToTheLimit) {
    Limit(3);
    Commit(u"a"_s);
    Compose(u"zhongwen"_s);
    Commit(u"中文"_s);
    EXPECT_EQ(m_edit->text(), u"a中"_s);
    EXPECT_EQ(m_edit->Text(), "a\xD6\xD0");
}

TEST_F(InputMethodTest, FullFieldStillComposesButRefusesTheCommit) {
    Limit(2);
    Commit(u"中"_s);
    Compose(u"wen"_s);
    Commit(u"文"_s);
    EXPECT_EQ(m_edit->text(), u"中"_s);
    // The refused commit leaves the field usable: the next composition
    // replaces the character the user selects.
    m_edit->selectAll();
    Compose(u"wen"_s);
    Commit(u"文"_s);
    EXPECT_EQ(m_edit->text(), u"文"_s);
}

TEST_F(InputMethodTest, CommitReplacingTextBeforeTheCursorCountsOnlyWhatRemains) {
    // Input methods that correct what was typed replace characters before
    // the cursor in the commit itself; the limit holds the result.
    Limit(4);
    Commit(u"ab中"_s);
    Commit(u"文"_s, -1, 1);
    EXPECT_EQ(m_edit->text(), u"ab文"_s);
    Commit(u"一二"_s, -1, 1);
    EXPECT_EQ(m_edit->text(), u"ab一"_s);
}

}  // namespace
