// Every window keeps the bytes the program set beneath what it shows, as Win32's
// windows do, not the edit fields alone: a caption that is not GBK shows as
// Windows decodes it and reads back as it was set.
#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "codepage/code_page.h"
#include "platform/generic/dialog_window.h"
#include "platform/qt/peers.h"
#include "res/dialog_template.h"
#include "res/resource_ids.h"

namespace {

template <typename Kind>
Control& First(const DialogWindow& window) {
    for (const std::unique_ptr<Control>& control : window.Controls()) {
        if (dynamic_cast<Kind*>(control.get()) != nullptr) {
            return *control;
        }
    }
    throw std::logic_error("no such control");
}

TEST(WindowTextTest, EveryWindowShowsBytesAsWindowsDecodesThemAndGivesThemBack) {
    const std::unique_ptr<DialogWindow> window =
        DialogWindow::FromTemplate(*FindDialogTemplate(IDD_CONVERTER_DIALOG), nullptr, true);
    Control& button = First<PushButton>(*window);
    Control& checkBox = First<CheckBox>(*window);
    Control& label = First<StaticText>(*window);
    const auto text = [](ws::Window& control) {
        QWidget* widget = WidgetOf(control.Peer());
        if (auto* asButton = qobject_cast<QAbstractButton*>(widget)) {
            return asButton->text();
        }
        return qobject_cast<QLabel*>(widget)->text();
    };
    struct Case {
        const char* name;
        ws::Window* window;
        std::function<QString()> shown;
    };
    const Case cases[] = {
        {"PushButton", &button, [&] { return text(button); }},
        {"CheckBox", &checkBox, [&] { return text(checkBox); }},
        {"StaticText", &label, [&] { return text(label); }},
        {"Title", window.get(), [&] { return WidgetOf(window->Peer())->windowTitle(); }},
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
