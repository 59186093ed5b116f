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

#define QUORLIN_NAMED(name) \
    { #name, static_cast < long long>(name) }

std::vector<NamedValue> WindowsVocabulary() {
    return {
        QUORLIN_NAMED(TRUE),
        QUORLIN_NAMED(FALSE),
        QUORLIN_NAMED(WM_PAINT),
        QUORLIN_NAMED(WM_CLOSE),
        QUORLIN_NAMED(WM_ICONERASEBKGND),
        QUORLIN_NAMED(WM_QUERYDRAGICON),
        QUORLIN_NAMED(WM_SETICON),
        QUORLIN_NAMED(WM_INITDIALOG),
        QUORLIN_NAMED(WM_COMMAND),
        QUORLIN_NAMED(WM_SYSCOMMAND),
        QUORLIN_NAMED(EM_SETSEL),
        QUORLIN_NAMED(EM_LIMITTEXT),
        QUORLIN_NAMED(BM_GETCHECK),
        QUORLIN_NAMED(BM_SETCHECK),
        QUORLIN_NAMED(DM_SETDEFID),
        QUORLIN_NAMED(BN_CLICKED),
        QUORLIN_NAMED(BST_UNCHECKED),
        QUORLIN_NAMED(BST_CHECKED),
        QUORLIN_NAMED(BST_INDETERMINATE),
        QUORLIN_NAMED(SC_MOVE),
        QUORLIN_NAMED(SC_CLOSE),
        QUORLIN_NAMED(SC_KEYMENU),
        QUORLIN_NAMED(ICON_SMALL),
        QUORLIN_NAMED(ICON_BIG),
        QUORLIN_NAMED(MF_STRING),
        QUORLIN_NAMED(MF_SEPARATOR),
        QUORLIN_NAMED(MB_OK),
        QUORLIN_NAMED(MB_ICONHAND),
        QUORLIN_NAMED(MB_ICONQUESTION),
        QUORLIN_NAMED(MB_ICONEXCLAMATION),
        QUORLIN_NAMED(MB_ICONASTERISK),
        QUORLIN_NAMED(MB_ICONMASK),
        QUORLIN_NAMED(IDOK),
        QUORLIN_NAMED(IDCANCEL),
        QUORLIN_NAMED(SM_CXICON),
        QUORLIN_NAMED(SM_CYICON),
        QUORLIN_NAMED(HELP_CONTEXT),
        QUORLIN_NAMED(LOWORD(0x12345678)),
        QUORLIN_NAMED(HIWORD(0x12345678)),
        QUORLIN_NAMED(MAKEWPARAM(0x1234, 0x5678)),
        QUORLIN_NAMED(sizeof(BOOL)),
        QUORLIN_NAMED(sizeof(UINT)),
        QUORLIN_NAMED(sizeof(WORD)),
        QUORLIN_NAMED(sizeof(DWORD)),
        QUORLIN_NAMED(sizeof(LONG)),
        QUORLIN_NAMED(sizeof(INT_PTR)),
        QUORLIN_NAMED(sizeof(UINT_PTR)),
        QUORLIN_NAMED(sizeof(DWORD_PTR)),
        QUORLIN_NAMED(sizeof(WPARAM)),
        QUORLIN_NAMED(sizeof(LPARAM)),
        QUORLIN_NAMED(sizeof(LRESULT)),
        QUORLIN_NAMED(sizeof(HWND)),
        QUORLIN_NAMED(sizeof(RECT)),
        QUORLIN_NAMED(offsetof(RECT, left)),
        QUORLIN_NAMED(offsetof(RECT, top)),
        QUORLIN_NAMED(offsetof(RECT, right)),
        QUORLIN_NAMED(offsetof(RECT, bottom)),
        QUORLIN_NAMED(static_cast<LONG>(-1) < 0),
        QUORLIN_NAMED(static_cast<LPARAM>(-1) < 0),
        QUORLIN_NAMED(static_cast<LRESULT>(-1) < 0),
        QUORLIN_NAMED(static_cast<WPARAM>(-1) < 0),
        QUORLIN_NAMED(static_cast<DWORD>(-1) < 0),
    };
}

TEST(FrameworkVocabularyTest, HasWindowsOwnValuesSizesAndLayout) {
    const std::vector<NamedValue> framework = FrameworkVocabulary();
    const std::vector<NamedValue> windows = WindowsVocabulary();
    ASSERT_EQ(framework.size(), windows.size());
    for (std::size_t i = 0; i < framework.size(); ++i) {
        ASSERT_EQ(std::string(framework[i].name), windows[i].name);
        EXPECT_EQ(framework[i].value, windows[i].value) << framework[i].name;
    }
}

TEST(FrameworkVocabularyTest, TemplateStylesAreTheSystems) {
    using namespace template_style;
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
