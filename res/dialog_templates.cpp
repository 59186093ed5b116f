// Templates 102 (the main dialog) and 100 (the About box), row for row.
#include "res/dialog_template.h"

#include "res/resource_ids.h"
#include "res/template_styles.h"
#include "res/version_record.h"

namespace {

constexpr unsigned long kChild = WS_CHILD | WS_VISIBLE;

// The caption of 1003 is 带"%"前缀, with plain quotation marks.
constexpr DialogItemTemplate kConverterItems[] = {
    {IDCANCEL, "button", "退出", 0, 260, 44, 50, 14, kChild | BS_PUSHBUTTON | WS_TABSTOP, 0, 0},
    {IDC_STATIC, "static", "原始字串", 0, 9, 11, 33, 8, kChild | SS_LEFT | WS_GROUP, 0, 0},
    {IDC_SOURCE, "edit", "", 0, 45, 9, 390, 14,
     kChild | ES_LEFT | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0},
    {IDC_STATIC, "static", "Hex/实体", 0, 11, 29, 33, 8, kChild | SS_LEFT | WS_GROUP, 0, 0},
    {IDC_ENCODED, "edit", "", 0, 46, 25, 389, 14,
     kChild | ES_LEFT | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0, 0},
    {IDC_CONVERT, "button", "转化", 0, 204, 44, 50, 14, kChild | BS_PUSHBUTTON | WS_TABSTOP, 0, 0},
    {IDC_PERCENT_PREFIX, "button", "带\"%\"前缀", 0, 47, 46, 52, 10,
     kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0},
    {IDC_DIRECTION, "button", "-->>转换为Hex字串", 0, 106, 46, 93, 10,
     kChild | BS_AUTOCHECKBOX | WS_TABSTOP, 0, 0},
    {IDC_ENTITY_CONVERT, "button", "实体转化", 0, 319, 44, 50, 14,
     kChild | BS_PUSHBUTTON | WS_TABSTOP, 0, 0},
};

constexpr DialogTemplate kConverterDialog = {
    IDD_CONVERTER_DIALOG,
    true,
    "16进制与字符串的转化",
    0,
    0,
    442,
    87,
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    WS_EX_APPWINDOW,
    "宋体",
    9,
    0,
    false,
    DEFAULT_CHARSET,
    kConverterItems,
};

// The version line and the maker's notice come from the version record, so
// the About box and the package metadata cannot disagree.
constexpr DialogItemTemplate kAboutItems[] = {
    {IDC_STATIC, "static", "", IDR_MAINFRAME, 11, 17, 20, 20, kChild | SS_ICON, 0, 0},
    {IDC_STATIC, "static", kAboutVersionLine, 0, 40, 10, 119, 8,
     kChild | SS_LEFT | SS_NOPREFIX | WS_GROUP, 0, 0},
    {IDC_STATIC, "static", kAboutMakersNotice, 0, 40, 22, 119, 23, kChild | SS_LEFT | WS_GROUP, 0,
     0},
    {IDOK, "button", "确定", 0, 178, 7, 50, 14, kChild | BS_DEFPUSHBUTTON | WS_GROUP | WS_TABSTOP,
     0, 0},
};

constexpr DialogTemplate kAboutBox = {
    IDD_ABOUTBOX,
    false,
    "关于 Quorlin",
    0,
    0,
    235,
    55,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0,
    "宋体",
    9,
    0,
    false,
    DEFAULT_CHARSET,
    kAboutItems,
};

}  // namespace

const DialogTemplate* FindDialogTemplate(int id) {
    for (const DialogTemplate* candidate : {&kConverterDialog, &kAboutBox}) {
        if (candidate->id == id) {
            return candidate;
        }
    }
    return nullptr;
}
