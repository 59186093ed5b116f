// Templates 102 (the main dialog) and 100 (the About box), row for row.
#include "res/dialog_template.h"

#include "res/resource_ids.h"
#include "res/template_styles.h"
#include "res/version_record.h"

namespace {

using namespace template_style;

// A control without kVisible would be created hidden inside its visible dialog, so each row of
// both templates starts from these two bits.
constexpr unsigned long kChildItem = kChild | kVisible;

// The caption of 1003 is 带"%"前缀, with plain quotation marks.
constexpr DialogItemTemplate kConverterItems[] = {
    {kCancelId, "button", "退出", 0, 260, 44, 50, 14, kChildItem | kPushButton | kTabStop, 0, 0},
    {kStaticId, "static", "原始字串", 0, 9, 11, 33, 8, kChildItem | kStaticLeft | kGroup, 0, 0},
    {IDC_SOURCE, "edit", "", 0, 45, 9, 390, 14,
     kChildItem | kEditLeft | kBorder | kTabStop | kAutoHScroll, 0, 0},
    {kStaticId, "static", "Hex/实体", 0, 11, 29, 33, 8, kChildItem | kStaticLeft | kGroup, 0, 0},
    {IDC_ENCODED, "edit", "", 0, 46, 25, 389, 14,
     kChildItem | kEditLeft | kBorder | kTabStop | kAutoHScroll, 0, 0},
    {IDC_CONVERT, "button", "转化", 0, 204, 44, 50, 14, kChildItem | kPushButton | kTabStop, 0, 0},
    {IDC_PERCENT_PREFIX, "button", "带\"%\"前缀", 0, 47, 46, 52, 10,
     kChildItem | kAutoCheckBox | kTabStop, 0, 0},
    {IDC_DIRECTION, "button", "-->>转换为Hex字串", 0, 106, 46, 93, 10,
     kChildItem | kAutoCheckBox | kTabStop, 0, 0},
    {IDC_ENTITY_CONVERT, "button", "实体转化", 0, 319, 44, 50, 14,
     kChildItem | kPushButton | kTabStop, 0, 0},
};

// The values fill DialogTemplate by position, so a member added in its middle would shift those
// after it here. The first four numbers are x, y, cx and cy; a template at (0, 0) is centred by
// the backend. The item array becomes a span that knows its nine rows, and being static it
// outlives each use of that span.
constexpr DialogTemplate kConverterDialog = {
    IDD_CONVERTER_DIALOG,
    true,
    "16进制与字符串的转化",
    0,
    0,
    442,
    87,
    kPopup | kVisible | kCaption | kSysMenu | kModalFrame | kSetFont,
    kAppWindow,
    "宋体",
    9,
    0,
    false,
    kDefaultCharset,
    kConverterItems,
};

// The version line and the maker's notice come from the version record, so
// the About box and the package metadata cannot disagree.
constexpr DialogItemTemplate kAboutItems[] = {
    {kStaticId, "static", "", IDR_MAINFRAME, 11, 17, 20, 20, kChildItem | kStaticIcon, 0, 0},
    {kStaticId, "static", kAboutVersionLine, 0, 40, 10, 119, 8,
     kChildItem | kStaticLeft | kNoPrefix | kGroup, 0, 0},
    {kStaticId, "static", kAboutMakersNotice, 0, 40, 22, 119, 23, kChildItem | kStaticLeft | kGroup,
     0, 0},
    {kOkId, "button", "确定", 0, 178, 7, 50, 14, kChildItem | kDefPushButton | kGroup | kTabStop, 0,
     0},
};

// Without kAppWindow the box asks for no taskbar button of its own. Its OK row is a
// kDefPushButton, the button Enter presses; the main dialog's rows name none.
constexpr DialogTemplate kAboutBox = {
    IDD_ABOUTBOX,
    false,
    "关于 Quorlin",
    0,
    0,
    235,
    55,
    kPopup | kCaption | kSysMenu | kModalFrame | kSetFont,
    0,
    "宋体",
    9,
    0,
    false,
    kDefaultCharset,
    kAboutItems,
};

}  // namespace

const DialogTemplate* FindDialogTemplate(int id) {
    // The list holds addresses, so the caller gets the static template itself and frees nothing.
    // For 100 the first entry, 102, does not match and the second does. A template missing from
    // this list is not found, whatever its id.
    for (const DialogTemplate* candidate : {&kConverterDialog, &kAboutBox}) {
        if (candidate->id == id) {
            return candidate;
        }
    }
    return nullptr;
}
