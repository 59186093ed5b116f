// Every window keeps the bytes the program set beneath what it shows, as Win32's
// windows do, not the edit fields alone: a caption that is not GBK shows as
// Windows decodes it and reads back as it was set.
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "codepage/code_page.h"
#include "platform/qt/controls.h"
#include "platform/qt/window_record.h"

namespace {

TEST(WindowTextTest, EveryWindowShowsBytesAsWindowsDecodesThemAndGivesThemBack) {
    QWidget parent;
    auto* button = new PushButton(parent, 1);
    auto* checkBox = new CheckBox(parent, 2);
    auto* label = new StaticText(parent, 3);
    ws::Window window(parent, 4);
    struct Case {
        const char* name;
        ws::Window* window;
        std::function<QString()> shown;
    };
    const Case cases[] = {
        {"PushButton", button, [&] { return button->Button().text(); }},
        {"CheckBox", checkBox, [&] { return checkBox->Box().text(); }},
        {"StaticText", label, [&] { return label->Label().text(); }},
        {"Title", &window, [&] { return parent.windowTitle(); }},
    };
    // 0xFF, then a lead byte with a trail that makes no character.
    const std::string set = "\xFF\x41\x81\x30";
    const QString shown =
        QString::fromStdU16String(u"\uF8F5A" + std::u16string(1, codepage::DefaultCharacter()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.window->SetText(set);
        EXPECT_EQ(c.shown(), shown);
        EXPECT_EQ(c.window->Text(), set);
    }
}

}  // namespace
