// The framework's types and constants are Windows' own: the same values, sizes
// and layout as <windows.h> gives them, and the templates' styles are the
// system's.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "platform/win32/windows_api.h"
#include "res/template_styles.h"
#include "tests/win32/framework_vocabulary.h"

namespace {

// Expands the same list as FrameworkVocabulary, but here the names resolve to the declarations of
// <windows.h>, so both tables hold the same entries in the same order.
std::vector<NamedValue> WindowsVocabulary() {
// The # operator keeps an argument's spelling even when it is itself a macro, while the cast
// expands it. Casting to long long gives signed and unsigned constants one type and avoids a
// narrowing error inside the braces.
#define QUORLIN_NAMED(name) {#name, static_cast<long long>(name)},
    return {
#include "tests/win32/framework_vocabulary_names.inc"
    };
#undef QUORLIN_NAMED
}

TEST(FrameworkVocabularyTest, HasWindowsOwnValuesSizesAndLayout) {
    const std::vector<NamedValue> framework = FrameworkVocabulary();
    const std::vector<NamedValue> windows = WindowsVocabulary();
    // Fatal, because the loop indexes both tables by the size of the first.
    ASSERT_EQ(framework.size(), windows.size());
    for (std::size_t i = 0; i < framework.size(); ++i) {
        // Compared as a std::string, since two char pointers would compare by address. A mismatch
        // stops the test, as the values after it would belong to different names.
        ASSERT_EQ(std::string(framework[i].name), windows[i].name);
        // Not fatal, so one run reports each value that differs, by name.
        EXPECT_EQ(framework[i].value, windows[i].value) << framework[i].name;
    }
}

TEST(FrameworkVocabularyTest, TemplateStylesAreTheSystems) {
    using namespace template_style;
    // The fields are unsigned because WS_POPUP is 0x80000000, which a signed 32-bit long cannot
    // hold.
    const struct {
        const char* name;
        unsigned long ours;
        unsigned long windows;
    } styles[] = {
        {"WS_POPUP", kPopup, WS_POPUP},
        {"WS_CHILD", kChild, WS_CHILD},
        {"WS_VISIBLE", kVisible, WS_VISIBLE},
        {"WS_DISABLED", kDisabled, WS_DISABLED},
        {"WS_CAPTION", kCaption, WS_CAPTION},
        {"WS_BORDER", kBorder, WS_BORDER},
        {"WS_SYSMENU", kSysMenu, WS_SYSMENU},
        {"WS_GROUP", kGroup, WS_GROUP},
        {"WS_TABSTOP", kTabStop, WS_TABSTOP},
        {"WS_EX_APPWINDOW", kAppWindow, WS_EX_APPWINDOW},
        {"DS_SETFONT", kSetFont, DS_SETFONT},
        {"DS_MODALFRAME", kModalFrame, DS_MODALFRAME},
        {"BS_PUSHBUTTON", kPushButton, BS_PUSHBUTTON},
        {"BS_DEFPUSHBUTTON", kDefPushButton, BS_DEFPUSHBUTTON},
        {"BS_AUTOCHECKBOX", kAutoCheckBox, BS_AUTOCHECKBOX},
        {"BS_TYPEMASK", kButtonKindMask, BS_TYPEMASK},
        {"ES_LEFT", kEditLeft, ES_LEFT},
        {"ES_AUTOHSCROLL", kAutoHScroll, ES_AUTOHSCROLL},
        {"SS_LEFT", kStaticLeft, SS_LEFT},
        {"SS_ICON", kStaticIcon, SS_ICON},
        {"SS_TYPEMASK", kStaticKindMask, SS_TYPEMASK},
        {"SS_NOPREFIX", kNoPrefix, SS_NOPREFIX},
        {"DEFAULT_CHARSET", static_cast<unsigned long>(kDefaultCharset), DEFAULT_CHARSET},
        {"IDOK", static_cast<unsigned long>(kOkId), IDOK},
        {"IDCANCEL", static_cast<unsigned long>(kCancelId), IDCANCEL},
    };
    for (const auto& style : styles) {
        EXPECT_EQ(style.ours, style.windows) << style.name;
    }
}

}  // namespace
