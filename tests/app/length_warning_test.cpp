// A field longer than its limit stops the command with the platform's warning.
#include <QApplication>

#include <ostream>

#include "main_dialog_fixture.h"

using namespace Qt::StringLiterals;

namespace {

struct WarningCase {
    const char* name;
    int field;
    const char* warning;
    int other;
};

void PrintTo(const WarningCase& c, std::ostream* out) {
    *out << c.name;
}

class LengthWarningTest : public MainDialogTest, public testing::WithParamInterface<WarningCase> {};

TEST_P(LengthWarningTest, WarnsSelectsTheFieldAndStopsTheCommand) {
    const WarningCase& c = GetParam();
    Run([&](QWidget& window) {
        if (c.field == IDC_SOURCE) {
            // A decode may write more than the field takes: 31 bytes here.
            Fill(IDC_ENCODED, u"41"_s.repeated(31));
            Click(IDC_CONVERT);
            EXPECT_EQ(Edit(IDC_SOURCE).text(), QString(31, u'A'));
        } else {
            m_dialog.m_strEncoded = CString(std::string(255, 'x').c_str());
            m_dialog.UpdateData(FALSE);
        }
        const QString field = Edit(c.field).text();
        const QString other = Edit(c.other).text();
        const bool warned = OnNextModal(
            [&] { Click(IDC_CONVERT); },
            [&](QWidget& box) {
                EXPECT_EQ(Describe(box), AppName() + " | " + c.warning + " | exclamation | 确定");
                Key(Qt::Key_Return);
            });
        EXPECT_TRUE(warned);
        // The window manager gives the dialog back its activation.
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == &Edit(c.field); }));
        EXPECT_EQ(Edit(c.field).selectedText(), field);
        EXPECT_EQ(Edit(c.field).text(), field);
        EXPECT_EQ(Edit(c.other).text(), other);
    });
}

INSTANTIATE_TEST_SUITE_P(
    Fields, LengthWarningTest,
    testing::Values(WarningCase{"Source", IDC_SOURCE, "“请填入不多于30个的字符。”", IDC_ENCODED},
                    WarningCase{"Encoded", IDC_ENCODED, "“请填入不多于254个的字符。”", IDC_SOURCE}),
    [](const testing::TestParamInfo<WarningCase>& param) { return param.param.name; });

}  // namespace
