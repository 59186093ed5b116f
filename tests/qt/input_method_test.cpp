// Chinese arrives through an input method (fcitx5 or IBus behind Qt's
// platform input context) as preedit text while it is composed, then as a
// commit. Only the commit is the field's text: the preedit neither counts
// against the byte limit nor is read by the data exchange.
#include <QApplication>
#include <QInputMethodEvent>
#include <QVariant>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "field_fixture.h"

using namespace Qt::StringLiterals;

namespace {

class InputMethodTest : public testing::Test, protected FieldFixture {
  protected:
    void Limit(std::size_t bytes) { m_record->Send(EM_LIMITTEXT, bytes); }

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
};

TEST_F(InputMethodTest, FieldsTakeInputMethods) {
    // The platform input context attaches only to widgets that say so.
    EXPECT_TRUE(m_edit->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_TRUE(m_edit->inputMethodQuery(Qt::ImEnabled).toBool());
}

// One thing the input method (or the user, between compositions) does, and what the field
// shows and gives the data exchange afterwards; a null expectation is not checked.
struct Step {
    enum Action { kCompose, kCommit, kSelectAll } action;
    const char16_t* text = u"";
    int replaceFrom = 0;
    int replaceLength = 0;
    const char16_t* shown = nullptr;
    const char* bytes = nullptr;
};

struct InputMethodCase {
    const char* name;
    std::size_t limit;
    std::vector<Step> steps;
};

void PrintTo(const InputMethodCase& c, std::ostream* out) {
    *out << c.name;
}

class InputMethodCaseTest : public InputMethodTest,
                            public testing::WithParamInterface<InputMethodCase> {};

TEST_P(InputMethodCaseTest, OnlyWhatIsCommittedIsTheFieldsTextAndCountsAgainstItsLimit) {
    Limit(GetParam().limit);
    for (std::size_t at = 0; at < GetParam().steps.size(); ++at) {
        const Step& step = GetParam().steps[at];
        SCOPED_TRACE("step " + std::to_string(at + 1));
        switch (step.action) {
            case Step::kCompose:
                Compose(QString::fromUtf16(step.text));
                break;
            case Step::kCommit:
                Commit(QString::fromUtf16(step.text), step.replaceFrom, step.replaceLength);
                break;
            case Step::kSelectAll:
                m_edit->selectAll();
                break;
        }
        if (step.shown != nullptr) {
            const QString shown = QString::fromUtf16(step.shown);
            EXPECT_EQ(m_edit->text(), shown);
            // What the input method itself is told the field holds.
            EXPECT_EQ(m_edit->inputMethodQuery(Qt::ImSurroundingText).toString(), shown);
        }
        if (step.bytes != nullptr) {
            EXPECT_EQ(m_record->Text(), step.bytes);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputMethodCaseTest,
    testing::Values(InputMethodCase{"PreeditIsNeitherShownAsTextNorRead",
                                    2,
                                    {{Step::kCompose, u"zhongwen", 0, 0, u"", ""},
                                     {Step::kCommit, u"中", 0, 0, u"中", "\xD6\xD0"}}},
                    InputMethodCase{"PreeditLongerThanTheRoomLeftIsNeitherCutNorRead",
                                    4,
                                    {{Step::kCommit, u"ab"},
                                     {Step::kCompose, u"zhong'wen", 0, 0, u"ab", "ab"},
                                     {Step::kCommit, u"中", 0, 0, u"ab中", "ab\xD6\xD0"}}},
                    InputMethodCase{"CommitAfterPreeditIsCutToTheLimit",
                                    3,
                                    {{Step::kCommit, u"a"},
                                     {Step::kCompose, u"zhongwen"},
                                     {Step::kCommit, u"中文", 0, 0, u"a中", "a\xD6\xD0"}}},
                    // The refused commit leaves the field usable: the next composition replaces the
                    // character the user selects.
                    InputMethodCase{"FullFieldStillComposesButRefusesTheCommit",
                                    2,
                                    {{Step::kCommit, u"中"},
                                     {Step::kCompose, u"wen"},
                                     {Step::kCommit, u"文", 0, 0, u"中"},
                                     {Step::kSelectAll},
                                     {Step::kCompose, u"wen"},
                                     {Step::kCommit, u"文", 0, 0, u"文"}}},
                    // Input methods that correct what was typed replace characters before the
                    // cursor in the commit itself; the limit holds the result.
                    InputMethodCase{"CommitReplacingTextBeforeTheCursorCountsOnlyWhatRemains",
                                    4,
                                    {{Step::kCommit, u"ab中"},
                                     {Step::kCommit, u"文", -1, 1, u"ab文"},
                                     {Step::kCommit, u"一二", -1, 1, u"ab一"}}}),
    [](const testing::TestParamInfo<InputMethodCase>& param) { return param.param.name; });

}  // namespace
