// In a browser without any Chinese face, the page's own face draws every text of the
// program, none as a box: the labels, the captions, the menu's and the boxes' texts. Run by ctest
// with a font configuration of the test's own (web_no_chinese_face); elsewhere the
// system's Song face, whose outlines are the same, may draw them, and it skips.
#include <gtest/gtest.h>

#include <string>

#include "platform/backend_interface/window_system.h"
#include "platform/framework/framework.h"
#include "platform/rules/system_texts.h"
#include "platform/web/web_strings.h"
#include "res/resource_ids.h"
#include "res/string_table.h"
#include "tests/app/driver.h"
#include "tests/app/main_dialog_fixture.h"
#include "tests/web/test_access.h"

namespace {

bool WithoutChineseFaces() {
    for (const std::string& argument : driver::ProgramArguments()) {
        if (argument == "--without-chinese-faces") {
            return true;
        }
    }
    return false;
}

TEST(NoChineseFaceTest, ThePagesOwnFaceDrawsEveryTextOfTheProgram) {
    if (!WithoutChineseFaces()) {
        GTEST_SKIP() << "only without any Chinese face (--without-chinese-faces)";
    }
    // The main dialog's and the program's messages, then the string table's.
    std::string texts =
        "16进制与字符串的转化原始字串Hex/实体带“%”前缀-->>转换为Hex字串转化退出实体转化"
        "<<--还原为原始字串没有数据！“请填入不多于30个的字符。”";
    for (const unsigned id : {IDS_ABOUTBOX, IDP_PARSE_STRING_SIZE, IDP_HELP_FILE_MISSING}) {
        if (const char* text = FindString(id)) {
            texts += text;
        }
    }
    texts += FindSystemText(IDS_SYSTEM_MOVE);
    texts += FindSystemText(IDS_SYSTEM_CLOSE);
    texts += FindSystemText(IDS_BUTTON_OK);
    texts += FindWebString(IDS_PROGRAM_ENDED);
    texts += FindWebString(IDS_START_AGAIN);
    // In the dialog's own font, with no Chinese face but the page's.
    CDialog dialog(IDD_CONVERTER_DIALOG);
    RunDialog(dialog, [&](driver::Shown&) {
        int ready = -1;
        driver::PumpUntil([&] { return (ready = qdt_page_face_ready(texts.c_str())) >= 0; });
        EXPECT_EQ(ready, 1) << driver::LastPageText();
    });
}

}  // namespace
