// The commands behind the real dialog, through typed text.
#include <QApplication>
#include <QClipboard>

#include <ostream>

#include "main_dialog_fixture.h"
#include "platform/qt/message_box.h"

using namespace Qt::StringLiterals;

namespace {

struct ConversionCase {
    const char* name;
    const char16_t* source;
    const char16_t* encoded;
    bool percent;
    int button;
    const char16_t* resultSource;
    const char16_t* resultEncoded;
    bool toEncoded;
};

void PrintTo(const ConversionCase& c, std::ostream* out) {
    *out << c.name;
}

class ConversionTest : public MainDialogTest, public testing::WithParamInterface<ConversionCase> {};

TEST_P(ConversionTest, ButtonConvertsTheFilledFieldIntoTheOther) {
    const ConversionCase& c = GetParam();
    Run([&](QWidget&) {
        Fill(IDC_SOURCE, QString::fromUtf16(c.source));
        Fill(IDC_ENCODED, QString::fromUtf16(c.encoded));
        if (c.percent) {
            Click(IDC_PERCENT_PREFIX);
        }
        Click(c.button);
        EXPECT_EQ(Edit(IDC_SOURCE).text(), QString::fromUtf16(c.resultSource));
        EXPECT_EQ(Edit(IDC_ENCODED).text(), QString::fromUtf16(c.resultEncoded));
        EXPECT_EQ(Button(IDC_DIRECTION).isChecked(), c.toEncoded);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ConversionTest,
    testing::Values(
        ConversionCase{"HexOfChinese", u"中", u"", false, IDC_CONVERT, u"中", u"D6D0", true},
        ConversionCase{"EntitiesOfChinese", u"A中", u"", false, IDC_ENTITY_CONVERT, u"A中",
                       u"&#65;&#20013;", true},
        ConversionCase{"PercentForm", u"a b", u"", true, IDC_CONVERT, u"a b", u"a%20b", true},
        ConversionCase{"HexBackToChinese", u"", u"D6D0CEC4", false, IDC_CONVERT, u"中文",
                       u"D6D0CEC4", false},
        ConversionCase{"EntitiesBackToChinese", u"", u"&#20013;&#25991;", false, IDC_ENTITY_CONVERT,
                       u"中文", u"&#20013;&#25991;", false}),
    [](const testing::TestParamInfo<ConversionCase>& param) { return param.param.name; });

TEST_F(MainDialogTest, DecodedBytesThatAreNotGbkSurviveTheWindowUnchanged) {
    Run([&](QWidget&) {
        Fill(IDC_ENCODED, u"FF41"_s);
        Click(IDC_CONVERT);
        EXPECT_EQ(Edit(IDC_SOURCE).text(), u"\uF8F5A"_s);
        Fill(IDC_ENCODED, QString());
        Click(IDC_CONVERT);
        EXPECT_EQ(Edit(IDC_ENCODED).text(), u"FF41"_s);
    });
    EXPECT_EQ(Bytes(m_dialog.m_strSource), "\xFF\x41");
}

TEST_F(MainDialogTest, TypingStopsAtTheByteLimits) {
    Run([&](QWidget&) {
        QTest::mouseClick(&Edit(IDC_SOURCE), Qt::LeftButton);
        for (int typed = 0; typed < 16; ++typed) {
            Commit(Edit(IDC_SOURCE), u"中"_s);
        }
        EXPECT_EQ(Edit(IDC_SOURCE).text(), QString(15, u'中'));
        QTest::mouseClick(&Edit(IDC_ENCODED), Qt::LeftButton);
        TypeText(QString(255, u'a'));
        EXPECT_EQ(Edit(IDC_ENCODED).text(), QString(254, u'a'));
        m_dialog.UpdateData(TRUE);
    });
    EXPECT_EQ(m_dialog.m_strSource.GetLength(), 30);
    EXPECT_EQ(m_dialog.m_strEncoded.GetLength(), 254);
}

TEST_F(MainDialogTest, PasteInsertsOnlyTheWholeCharactersThatFit) {
    Run([&](QWidget&) {
        Fill(IDC_SOURCE, u"abc"_s);
        QApplication::clipboard()->setText(QString(20, u'中'));
        Key(Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(Edit(IDC_SOURCE).text(), u"abc"_s + QString(13, u'中'));
    });
}

TEST_F(MainDialogTest, NothingToConvertSaysSoUnderTheProgramsName) {
    Run([&](QWidget&) {
        const bool shown =
            OnNextModal([&] { Click(IDC_CONVERT); },
                        [](QWidget& box) {
                            EXPECT_EQ(Describe(box), AppName() + " | 没有数据！ | no icon | 确定");
                            // Wide enough for its title bar to show the caption.
                            EXPECT_GE(box.width(), MessageBoxCaptionWidth(box, box.windowTitle()));
                            Key(Qt::Key_C, Qt::ControlModifier);
                            EXPECT_EQ(QApplication::clipboard()->text(), u"没有数据！"_s);
                            Key(Qt::Key_Return);
                        });
        EXPECT_TRUE(shown);
        EXPECT_TRUE(Edit(IDC_SOURCE).text().isEmpty());
        EXPECT_TRUE(Edit(IDC_ENCODED).text().isEmpty());
    });
}

TEST_F(MainDialogTest, EnterInAFieldDoesNothing) {
    INT_PTR result = 0;
    result = Run([&](QWidget& window) {
        Fill(IDC_SOURCE, u"AB"_s);
        EXPECT_FALSE(OnNextModal([] { Key(Qt::Key_Return); }, [](QWidget&) {}));
        EXPECT_TRUE(Edit(IDC_ENCODED).text().isEmpty());
        EXPECT_TRUE(window.isVisible());
    });
    EXPECT_EQ(result, kLeftOpen);
}

}  // namespace
